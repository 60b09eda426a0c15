// unity-build: separate (its file-local names repeat those of a file beside it)
// Reference dates of periodic units and the value of one unit in another, from the database, from
// the run's value cache and from the reference-data caches.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Global_Var.h"
#include "support/TestEnv.h"

namespace {

TDateTime day(int y, int m, int d) {
    return core::EncodeDate(y, m, d);
}

// A small master: three currencies, a daily index, an index worth zero, a rate and a monthly
// index read on the 9th.
const char* const kUnits = R"sql(
INSERT INTO YQ_SYS_PERIODO (TIPO_UNIDAD, UNIDAD, Tipo_Variacion) VALUES ('TIEMPO', 'DIA', 'D');
INSERT INTO YQ_SYS_PERIODO (TIPO_UNIDAD, UNIDAD, Tipo_Variacion) VALUES ('TIEMPO', 'MES9', 'M');
INSERT INTO YQ_SYS_PERIODO_DET (Tipo_Unidad, Unidad, Mes_Referencia, Dia_Referencia) VALUES ('TIEMPO', 'MES9', 0, 9);
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('CLP', 'M', 'CLP', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('USD', 'M', 'USD', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('EUR', 'M', 'EUR', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('UF', 'I', 'CLP', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('IDX', 'I', 'CLP', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('TASA', 'T', 'TASA', 'TIEMPO', 'DIA');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('MENS', 'I', 'CLP', 'TIEMPO', 'MES9')
)sql";

// Values of 28/06/2024. USD is stored only against CLP; EUR against CLP is a zero, the reverse is
// stored; UF of 27/06 is null.
const char* const kValues = R"sql(
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('USD', 'BC', 'CLP', '2024-06-28', 943.17, 'OBS');
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('EUR', 'BC', 'CLP', '2024-06-28', 0, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('CLP', 'BC', 'EUR', '2024-06-28', 0.000992, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('UF', 'BC', 'CLP', '2024-06-28', 37564.36, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('UF', 'BC', 'CLP', '2024-06-27', NULL, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('IDX', 'BC', 'CLP', '2024-06-28', 0, NULL);
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('TASA', 'BC', 'TASA', '2024-06-28', 0, 'MERC');
INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('MENS', 'BC', 'CLP', '2024-06-09', 100.5, NULL)
)sql";

class CurrencyValues : public ::testing::Test {
  protected:
    CurrencyValues() {
        env.exec(QString::fromUtf8(kUnits));
        env.exec(QString::fromUtf8(kValues));
    }
    test::TestEnv env;
};

struct Read {
    double value = -1;
    bool found = false;
};

Read readValue(const QString& unit, const QString& parity, TDateTime date) {
    Read r;
    DM_Leer_Valor_Cambio().leer_valor_cambio2(unit, parity, QStringLiteral("BC"), date, r.value, r.found);
    return r;
}

struct ValueCase {
    const char* unit;
    const char* parity;
    TDateTime date;
    bool found;
    double value;
    const char* why;
};

const TDateTime k2806 = core::EncodeDate(2024, 6, 28);

const std::vector<ValueCase> kValueCases = {
    {"CLP", "CLP", core::EncodeDate(2031, 1, 1), true, 1, "a currency against itself, nothing stored"},
    {"USD", "CLP", k2806, true, 943.17, "stored pair"},
    {"CLP", "USD", k2806, true, 1 / 943.17, "stored only the other way round"},
    {"USD", "EUR", k2806, false, 0, "stored in neither direction"},
    {"EUR", "CLP", k2806, true, 1 / 0.000992, "a stored zero is retried reversed"},
    {"IDX", "CLP", k2806, true, 0, "an index's stored zero is a value"},
    {"UF", "CLP", core::EncodeDate(2024, 6, 27), false, 0, "a null value"},
    {"UF", "XXX", k2806, true, 37564.36, "an index is read without its parity currency"},
    {"MENS", "CLP", core::EncodeDate(2024, 6, 15), true, 100.5, "monthly: the 9th of the month"},
    {"MENS", "CLP", core::EncodeDate(2024, 6, 9), false, 0, "monthly: on the 9th, the 9th of May"},
};

}  // namespace

// ---- Reference dates ------------------------------------------------------------------------------

TEST(CurrencyPeriods, ReferenceDateTable) {
    test::TestEnv env;
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_PERIODO_DET VALUES ('T', 'MES9', 0, 9);"
                       "INSERT INTO YQ_SYS_PERIODO_DET VALUES ('T', 'MES9', 0, 4);"
                       "INSERT INTO YQ_SYS_PERIODO_DET VALUES ('T', 'MES31', 0, 31);"
                       "INSERT INTO YQ_SYS_PERIODO_DET VALUES ('T', 'MARZO', 3, 15);"
                       "INSERT INTO YQ_SYS_PERIODO_DET VALUES ('T', 'MARZO', 3, 10);"
                       "INSERT INTO YQ_SYS_PERIODO_DET VALUES ('T', 'FEB28', 2, 28);"
                       "INSERT INTO YQ_SYS_PERIODO_DET VALUES ('T', 'FEB31', 2, 31)"));
    struct Case {
        const char* unit;
        const char* variation;
        TDateTime date;
        TDateTime expected;  // 0: no reference date
    };
    const std::vector<Case> cases = {
        // Monthly: the largest reference day strictly before the date's day, else the month before.
        {"MES9", "M", day(2024, 6, 15), day(2024, 6, 9)},
        {"MES9", "M", day(2024, 6, 9), day(2024, 6, 4)},
        {"MES9", "M", day(2024, 6, 4), day(2024, 5, 9)},
        {"MES9", "M", day(2024, 1, 3), day(2023, 12, 9)},
        {"MES31", "M", day(2024, 7, 15), day(2024, 6, 30)},
        {"MES31", "M", day(2024, 3, 10), day(2024, 2, 29)},
        {"MES31", "M", day(2024, 7, 31), day(2024, 6, 30)},
        {"MES31", "", day(2023, 3, 1), day(2023, 2, 28)},
        // Yearly: the latest reference month before the date's month, else the year before.
        {"MARZO", "A", day(2024, 7, 10), day(2024, 3, 15)},
        {"MARZO", "A", day(2024, 2, 10), day(2023, 3, 15)},
        {"MARZO", "A", day(2024, 3, 31), day(2023, 3, 15)},
        {"FEB28", "A", day(2024, 6, 1), day(2024, 2, 29)},
        {"FEB28", "A", day(2023, 6, 1), day(2023, 2, 28)},
        {"FEB28", "A", day(2025, 1, 20), day(2024, 2, 29)},
        {"FEB31", "A", day(2023, 6, 1), day(2023, 2, 28)},
        {"FEB31", "A", day(2024, 6, 1), day(2024, 2, 29)},
        {"NADA", "M", day(2024, 6, 1), 0},
        {"NADA", "A", day(2024, 6, 1), 0},
    };
    for (const Case& c : cases) {
        TDM_Leer_Valor_Cambio& reader = DM_Leer_Valor_Cambio();
        reader.dfecha_periodo = 0;
        const bool found = reader.leer_fecha_periodo(QStringLiteral("T"), QString::fromLatin1(c.unit),
                                                     QString::fromLatin1(c.variation), c.date);
        SCOPED_TRACE(std::string(c.unit) + " " + core::DateToStr(c.date).toStdString());
        EXPECT_EQ(found, c.expected != 0);
        if (c.expected != 0) {
            EXPECT_EQ(core::DateToStr(reader.dfecha_periodo), core::DateToStr(c.expected));
        }
    }
}

// ---- Values from the database ---------------------------------------------------------------------

TEST_F(CurrencyValues, ValueTableFromTheDatabase) {
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(c.why);
        const Read r = readValue(QString::fromLatin1(c.unit), QString::fromLatin1(c.parity), c.date);
        EXPECT_EQ(r.found, c.found);
        EXPECT_NEAR(r.value, c.value, 1e-12 * std::abs(c.value));
        EXPECT_FALSE(DM_Leer_Valor_Cambio().re_llamado);
    }
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST_F(CurrencyValues, UnitWithoutPeriodShowsTheMessageUnlessAFixedRateAnswers) {
    const Read missing = readValue(QStringLiteral("ZZZ"), QStringLiteral("CLP"), k2806);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.value, 0);
    ASSERT_EQ(env.ui().messages().size(), 1);
    EXPECT_EQ(env.ui().lastMessage().title, QStringLiteral("Valor Paridad"));
    EXPECT_EQ(env.ui().lastMessage().text,
              QStringLiteral("Error en definición de período para : 'ZZZ'\ncon fecha: 28/06/2024"));

    env.ui().clear();
    TReg_Tipo_Cambio_Fijo& fixed = DM_Global_Var().Reg_Tipo_Cambio_Fijo;
    fixed.Mon_Origen = {QStringLiteral("ZZZ")};
    fixed.Mon_Paridad = {QStringLiteral("CLP")};
    fixed.Fecha = {k2806};
    fixed.Tipo_Cambio = {7.5};
    const Read fixedRate = readValue(QStringLiteral("ZZZ"), QStringLiteral("CLP"), k2806);
    EXPECT_TRUE(fixedRate.found);
    EXPECT_EQ(fixedRate.value, 7.5);
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST_F(CurrencyValues, IndexValueInItsOwnUnit) {
    double value = -1;
    bool found = false;
    DM_Leer_Valor_Cambio().Leer_Valor_Indice(QStringLiteral("UF"), k2806, value, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(value, 37564.36);
    DM_Leer_Valor_Cambio().Leer_Valor_Indice(QStringLiteral("ZZZ"), k2806, value, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

// ---- The run's value cache -------------------------------------------------------------------------

TEST_F(CurrencyValues, ValueCacheGivesTheSameAnswersAndKeepsThem) {
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(c.why);
        const Read r = readValue(QString::fromLatin1(c.unit), QString::fromLatin1(c.parity), c.date);
        EXPECT_EQ(r.found, c.found);
        EXPECT_NEAR(r.value, c.value, 1e-12 * std::abs(c.value));
    }
    // With the table emptied, every value found is answered again from the cache.
    env.exec(QStringLiteral("DELETE FROM YQ_SYS_VAL_CAMBIO"));
    for (const ValueCase& c : kValueCases) {
        if (!c.found) {
            continue;
        }
        SCOPED_TRACE(c.why);
        const Read r = readValue(QString::fromLatin1(c.unit), QString::fromLatin1(c.parity), c.date);
        EXPECT_TRUE(r.found);
        EXPECT_NEAR(r.value, c.value, 1e-12 * std::abs(c.value));
    }
    EXPECT_FALSE(readValue(QStringLiteral("USD"), QStringLiteral("CLP"), day(2024, 6, 27)).found);
}

TEST_F(CurrencyValues, ValueCacheRowsOfAReversedRead) {
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    readValue(QStringLiteral("CLP"), QStringLiteral("USD"), k2806);
    const TReg_Monedas& cache = DM_Global_Var().Reg_Monedas;
    // The empty first row, the pair as stored (inner read), then the pair asked for, inverted.
    ASSERT_EQ(cache.COD_MONEDA.size(), 3u);
    EXPECT_TRUE(cache.COD_MONEDA[0].isEmpty());
    EXPECT_EQ(cache.COD_MONEDA[1], QStringLiteral("USD"));
    EXPECT_EQ(cache.MONEDA_PARIDAD[1], QStringLiteral("CLP"));
    EXPECT_EQ(cache.VALOR_MONEDA[1], 943.17);
    EXPECT_EQ(cache.COD_MONEDA[2], QStringLiteral("CLP"));
    EXPECT_EQ(cache.MONEDA_PARIDAD[2], QStringLiteral("USD"));
    EXPECT_EQ(cache.TIPO_DE_PARIDAD[2], QStringLiteral("BC"));
    EXPECT_DOUBLE_EQ(cache.VALOR_MONEDA[2], 1 / 943.17);
    EXPECT_TRUE(cache.TIPO[2].isEmpty());

    // A periodic value is kept under the date asked for, not its reference date.
    readValue(QStringLiteral("MENS"), QStringLiteral("CLP"), day(2024, 6, 15));
    EXPECT_EQ(cache.FECHA_PARIDAD.back(), day(2024, 6, 15));
}

TEST_F(CurrencyValues, NothingIsCachedOutsideABatchRun) {
    readValue(QStringLiteral("USD"), QStringLiteral("CLP"), k2806);
    EXPECT_TRUE(DM_Global_Var().Reg_Monedas.COD_MONEDA.empty());
}

// ---- Values with their kind ------------------------------------------------------------------------

struct KindRead {
    double value = -1;
    QString kind;
    bool found = false;
};

KindRead readWithKind(const QString& unit, const QString& parity, TDateTime date, const QString& kindBefore) {
    KindRead r;
    r.kind = kindBefore;
    DM_Leer_Valor_Cambio().leer_valor_cambio_con_tipo(unit, parity, QStringLiteral("BC"), date, r.value,
                                                      r.kind, r.found);
    return r;
}

TEST_F(CurrencyValues, KindTable) {
    struct Case {
        const char* unit;
        const char* parity;
        bool found;
        double value;
        const char* kind;  // after a call that starts with "ANTES"
        const char* why;
    };
    const std::vector<Case> cases = {
        {"USD", "CLP", true, 943.17, "OBS", "the stored kind"},
        {"CLP", "USD", true, 1 / 943.17, "OBS", "reversed: the kind of the stored pair"},
        {"UF", "CLP", true, 37564.36, "ANTES", "a blank kind keeps the one before"},
        {"TASA", "TASA", true, 0, "ANTES", "a rate's stored zero is a value"},
        {"IDX", "CLP", false, 0, "", "an index's stored zero is not"},
        {"USD", "EUR", false, 0, "", "a failure clears the kind"},
        {"CLP", "CLP", true, 1, "ANTES", "a currency against itself"},
    };
    // Each question asked twice with another kind before: in a batch run the second answer comes
    // from the value cache, which must hold the kind of the row read, not the kind handed in.
    for (bool fromCaches : {false, true}) {
        DM_Global_Var().sValorizacion_Proceso = fromCaches ? QStringLiteral("SI") : QString();
        for (const QString& before : {QStringLiteral("ANTES"), QStringLiteral("OTRO")}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.why) + (fromCaches ? " (SI) " : " ") + before.toStdString());
                const KindRead r =
                    readWithKind(QString::fromLatin1(c.unit), QString::fromLatin1(c.parity), k2806, before);
                EXPECT_EQ(r.found, c.found);
                EXPECT_NEAR(r.value, c.value, 1e-12 * std::abs(c.value));
                const QString expected = QString::fromLatin1(c.kind);
                EXPECT_EQ(r.kind, expected == QLatin1String("ANTES") ? before : expected);
            }
        }
    }
}

TEST_F(CurrencyValues, KindCacheFillsItsFirstRowAndAnswersWithTheKind) {
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    readWithKind(QStringLiteral("CLP"), QStringLiteral("USD"), k2806, QString());
    const TReg_Monedas& cache = DM_Global_Var().Reg_Monedas;
    // The call that created the cache writes the pair asked for into the first row; the inner
    // read of the stored pair came after it.
    ASSERT_EQ(cache.COD_MONEDA.size(), 2u);
    EXPECT_EQ(cache.COD_MONEDA[0], QStringLiteral("CLP"));
    EXPECT_EQ(cache.TIPO[0], QStringLiteral("OBS"));
    EXPECT_EQ(cache.COD_MONEDA[1], QStringLiteral("USD"));

    env.exec(QStringLiteral("DELETE FROM YQ_SYS_VAL_CAMBIO"));
    const KindRead again = readWithKind(QStringLiteral("CLP"), QStringLiteral("USD"), k2806, QString());
    EXPECT_TRUE(again.found);
    EXPECT_DOUBLE_EQ(again.value, 1 / 943.17);
    EXPECT_EQ(again.kind, QStringLiteral("OBS"));
}

TEST_F(CurrencyValues, SameCurrencyComesBeforeTheFixedRateOnlyWithTheKind) {
    TReg_Tipo_Cambio_Fijo& fixed = DM_Global_Var().Reg_Tipo_Cambio_Fijo;
    fixed.Mon_Origen = {QStringLiteral("CLP")};
    fixed.Mon_Paridad = {QStringLiteral("CLP")};
    fixed.Fecha = {k2806};
    fixed.Tipo_Cambio = {5};
    EXPECT_EQ(readValue(QStringLiteral("CLP"), QStringLiteral("CLP"), k2806).value, 5);
    EXPECT_EQ(readWithKind(QStringLiteral("CLP"), QStringLiteral("CLP"), k2806, QString()).value, 1);
}

// ---- The reference-data caches agree with the database ----------------------------------------------

TEST(CurrencyValuesDemo, CacheLookUpAgreesWithTheDatabase) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    DM_FuncionesMemory().setPeriodReference(investments::valueReaderPeriodReference());
    DM_FuncionesMemory().Carga_Valores_de_Cambio_Mem(QString(), day(2024, 5, 1), day(2024, 7, 31));
    DM_FuncionesMemory().Carga_UF_Mem(day(2024, 7, 31));
    DM_FuncionesMemory().Carga_IpcBR_Mem(day(2024, 6, 30));
    // Demo values: UF 28/06 37564.36, USD 28/06 943.17 (stored against CLP only), USD 20/06
    // (holiday) keeps 19/06's 936.40, CPI of May (stored 31/05) 136.88.
    struct Case {
        const char* unit;
        const char* parity;
        TDateTime date;
        bool found;
        double value;
    };
    const std::vector<Case> cases = {
        {"UF", "CLP", day(2024, 6, 28), true, 37564.36}, {"UF", "CLP", day(2024, 6, 30), true, 37571.86},
        {"USD", "CLP", day(2024, 6, 28), true, 943.17},  {"CLP", "USD", day(2024, 6, 28), true, 1 / 943.17},
        {"USD", "CLP", day(2024, 6, 20), true, 936.40},  {"CLP", "CLP", day(2024, 6, 28), true, 1},
        {"IPC", "IPC", day(2024, 6, 15), true, 136.88},  {"IPC", "IPC", day(2024, 6, 30), true, 136.88},
        {"USD", "CLP", day(2024, 7, 10), false, 0},      {"UF", "CLP", day(2024, 7, 10), false, 0},
    };
    for (const Case& c : cases) {
        const QString unit = QString::fromLatin1(c.unit);
        const QString parity = QString::fromLatin1(c.parity);
        SCOPED_TRACE(std::string(c.unit) + "/" + c.parity + " " + core::DateToStr(c.date).toStdString());
        const Read db = readValue(unit, parity, c.date);
        double cached = -1;
        const bool cacheFound =
            DM_FuncionesMemory().leer_valor_cambio2_Mem(unit, parity, QStringLiteral("BC"), c.date, cached);
        EXPECT_EQ(db.found, c.found);
        EXPECT_EQ(cacheFound, c.found);
        if (c.found) {
            EXPECT_NEAR(db.value, c.value, 1e-12 * c.value);
            EXPECT_NEAR(cached, c.value, 1e-12 * c.value);
        }
    }
}
