// The search by halving over a cache's key: the first and last keys, keys outside or between the
// cached ones, keys the database orders differently from the program, and keys held by several
// rows where the first row is the answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "caches/ColumnSearch.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "support/TestEnv.h"

namespace {

using core::EncodeDate;

// Currencies inserted out of order; "abc" sorts after "ZZZ" by character code, "ÑAN" after both.
class KeySearch : public test::DbTest {
  protected:
    void SetUp() override {
        const char* codes[] = {"MMM", "ZZZ", "abc", "AAA", "ÑAN", "BBB"};
        for (const char* code : codes) {
            env.exec(
                QStringLiteral("INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, "
                               "Unidad_Conversion) VALUES ('%1', 'Moneda %1', 'M', '%1')")
                    .arg(QString::fromUtf8(code)));
        }
    }

    QString description(const QString& code) {
        QString tipo = QStringLiteral("-");
        QString descripcion = QStringLiteral("untouched");
        QString unidad = QStringLiteral("-");
        DM_FuncionesMemory().Datos_Moneda_Mem(code, tipo, descripcion, unidad);
        return descripcion;
    }
};

TEST_F(KeySearch, FindsEveryCachedKeyAndLeavesTheOutputsForAnyOther) {
    struct Case {
        const char* code;
        const char* expected;
    } cases[] = {
        {"AAA", "Moneda AAA"},                                                   // first key
        {"ÑAN", "Moneda ÑAN"},                                                   // last key
        {"MMM", "Moneda MMM"},  {"abc", "Moneda abc"}, {" BBB ", "Moneda BBB"},  // compared trimmed
        {"A", "untouched"},                                                      // before the first
        {"ÑANDU", "untouched"},                                                  // after the last
        {"CCC", "untouched"},                                                    // between two keys
        {"", "untouched"},      {"ABC", "untouched"},  // keys are compared with their case
    };
    for (const Case& c : cases) {
        EXPECT_EQ(description(QString::fromUtf8(c.code)), QString::fromUtf8(c.expected)) << c.code;
    }
}

TEST_F(KeySearch, TheFirstRowOfAKeyIsTheOneTheOrderedQueryGaveFirst) {
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    // Variable bases: the row of the earliest start is the first of its code.
    env.exec(
        QStringLiteral("INSERT INTO YQ_FIN_TASA_BASE_VARIABLE VALUES ('TAB', '2023-01-01', NULL, '360 E', "
                       "'I2', 'T2', 'S', 'N');"
                       "INSERT INTO YQ_FIN_TASA_BASE_VARIABLE VALUES ('TAB', '2020-01-01', NULL, 'EXACTOS', "
                       "'I1', 'T1', 'N', 'N');"
                       "INSERT INTO YQ_FIN_TASA_BASE_VARIABLE VALUES ('AAA', '2020-01-01', NULL, 'EXACTOS', "
                       "'I0', 'T0', 'N', 'N')"));
    TDateTime desde = 0, hasta = 0;
    QString calculo, inicio, termino, depende, segunAno, titulo, mensaje;
    bool found = false;
    m.Leer_Tasa_base_Variable_Mem(QStringLiteral("TAB"), desde, hasta, calculo, inicio, termino, depende,
                                  segunAno, titulo, mensaje, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(desde, EncodeDate(2020, 1, 1));
    EXPECT_EQ(inicio, QStringLiteral("I1"));

    // Latest market rates: "any origin" takes the ticker's newest date; on one date the lowest origin.
    env.exec(
        QStringLiteral("INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO', '2024-06-27', 'ZETA', 3.1, 'TIR');"
                       "INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO', '2024-06-28', 'BOLSA', 3.3, 'TIR');"
                       "INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO', '2024-06-28', 'ALFA', 3.2, 'TIR')"));
    m.Carga_Last_Tasas_Mercado_Mem(QStringLiteral("VALORIZA"), EncodeDate(2024, 6, 28));
    QString origin = QStringLiteral("MUL-ORIGEN");
    QString type;
    double rate = 0;
    m.Lee_LastTasa_mercado_Mem(QStringLiteral("BONO"), origin, rate, type);
    EXPECT_EQ(rate, 3.2);
    EXPECT_EQ(origin, QStringLiteral("ALFA"));
    origin = QStringLiteral("ZETA");
    m.Lee_LastTasa_mercado_Mem(QStringLiteral("BONO"), origin, rate, type);
    EXPECT_EQ(rate, 3.1);  // its own latest date, earlier than the others'
    origin = QStringLiteral("OTRA");
    m.Lee_LastTasa_mercado_Mem(QStringLiteral("BONO"), origin, rate, type);
    EXPECT_EQ(rate, 0);
}

TEST_F(KeySearch, AHolidayOfEveryYearAndOneOfAYearShareTheirKey) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 6, 20);"
                       "INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 0, 9, 18);"
                       "INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2023, 9, 18);"
                       "INSERT INTO YQ_SYS_FERIADOS VALUES ('AR', 0, 6, 20);"
                       "INSERT INTO YQ_SYS_FERIADOS VALUES ('US', 2024, 7, 4)"));
    struct Case {
        const char* division;
        TDateTime date;
        bool holiday;
    } cases[] = {
        {"CL", EncodeDate(2024, 6, 20), true},                                           // its year
        {"CL", EncodeDate(2023, 6, 20), false},                                          // another year
        {"CL", EncodeDate(2031, 9, 18), true},                                           // year 0: every year
        {"CL", EncodeDate(2023, 9, 18), true},  {"AR", EncodeDate(2024, 6, 20), true},   // first division
        {"US", EncodeDate(2024, 7, 4), true},                                            // last division
        {"US", EncodeDate(2024, 7, 5), false},  {"PE", EncodeDate(2024, 6, 20), false},  // no such division
        {" ", EncodeDate(2024, 6, 20), false},  // a blank division never has holidays
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DM_FuncionesMemory().Feriado_Mem(QString::fromUtf8(c.division), c.date), c.holiday)
            << c.division << " " << core::DateToStr(c.date).toStdString();
    }
}

}  // namespace

// The rows of a key whatever the length of its run and of the runs around it: the end of a run is
// found by galloping, whose steps must neither stop short nor run past it.
TEST(KeyRows, EveryRunOfEveryLengthIsFoundWhole) {
    for (int runLength : {1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 33}) {
        std::vector<int> keys;
        for (int key = 0; key < 5; ++key) {
            for (int i = 0; i < (key % 2 == 1 ? runLength : key + 1); ++i) keys.push_back(key * 10);
        }
        for (int key = -5; key <= 45; key += 5) {
            const auto [first, last] = caches::rowsOf(keys, key);
            const auto expected = std::equal_range(keys.begin(), keys.end(), key);
            EXPECT_EQ(first, expected.first - keys.begin()) << runLength << " " << key;
            EXPECT_EQ(last, expected.second - keys.begin()) << runLength << " " << key;
        }
    }
}
