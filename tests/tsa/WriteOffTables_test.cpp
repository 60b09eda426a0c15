// unity-build: separate (its file-local names repeat those of a file beside it)
// The write-off matrices as the run loads them (the version valid at the process date) and the
// first-match lookups over them. Expected values are the seeded rows' own percentages.

#include <gtest/gtest.h>

#include "support/Dates.h"
#include "support/TestEnv.h"
#include "tsa/engine/WriteOffTables.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

const TDateTime kFecha = dmy(30, 6, 2024);

class WriteOffTables : public test::DbTest {};

TEST_F(WriteOffTables, DefaultWriteOffTakesTheLatestMatrixAndNormalisesTheRating) {
    env.exec(
        u"INSERT INTO YQ_SUP_CAST_DEFGEN_INST VALUES ('ESC1', '2023-01-01', NULL, 'BE');"
        "INSERT INTO YQ_SUP_CAST_DEFGEN_INST VALUES ('ESC1', '2020-01-01', NULL, 'OLD');"
        "INSERT INTO YQ_SUP_CAST_DEFGEN_INST VALUES ('OTRO', '2023-01-01', NULL, 'BE');"
        // The latest matrix has expired yet counts: that table has no end of validity.
        "INSERT INTO YQ_SUP_CAS_CLARIESGO VALUES ('ESC1', '2024-01-01', '2024-03-31', 'L', 0, 3);"
        "INSERT INTO YQ_SUP_CAS_CLARIESGO VALUES ('ESC1', '2024-01-01', '2024-03-31', 'L', 3, 5);"
        "INSERT INTO YQ_SUP_CAS_CLARIESGO VALUES ('ESC1', '2022-01-01', NULL, 'L', 0, 99);"
        "INSERT INTO YQ_SUP_CAS_CLARIESGO_DET VALUES ('ESC1', '2024-01-01', 'L', 0, 'AA', 1.5);"
        "INSERT INTO YQ_SUP_CAS_CLARIESGO_DET VALUES ('ESC1', '2024-01-01', 'L', 0, 'CCC', 20);"
        "INSERT INTO YQ_SUP_CAS_CLARIESGO_DET VALUES ('ESC1', '2024-01-01', 'L', 3, 'AA', 2.5);"
        "INSERT INTO YQ_SUP_CAS_CLARIESGO_DET VALUES ('ESC1', '2024-01-01', 'L', 3, '', 99);"
        "INSERT INTO YQ_SUP_CAS_CLARIESGO_DET VALUES ('ESC1', '2022-01-01', 'L', 0, 'AA', 77)"_s);
    tsa::TCastigosClasif_DurationNew reg;
    tsa::Carga_Castigos_ClasifDuration_New(kFecha, u"ESC1"_s, reg);
    ASSERT_EQ(reg.filas.size(), 3u);  // the blank rating is skipped, the older matrix and instrument ignored

    struct Caso {
        const char* instrumento;
        const char* tipo;
        const char* clasif;
        double duration;
        double castigo;
        bool encontrado;
    };
    const Caso casos[] = {
        {"BE", "L", "AA", 1, 1.5, true},
        {"BE", "L", "AA", 3, 1.5, true},    // both ranges close on 3: the first in load order wins
        {"BE", "L", "AA", 4, 2.5, true},
        {"BE", "", "AA", 1, 1.5, true},     // no rating type reads as "L"
        {"BE", "L", "E", 1, 20, true},      // "E", "S/C" and no rating read as "CCC"
        {"BE", "L", " S/C ", 1, 20, true},
        {"BE", "L", "", 1, 20, true},
        {"BE", "L", "AA", 5.01, 0, false},  // no open top on the duration
        {"OLD", "L", "AA", 1, 0, false},
    };
    for (const Caso& c : casos) {
        double castigo = -1;
        bool ok = !c.encontrado;
        tsa::Busca_Castigos_ClasifDuration_New(reg, QString::fromLatin1(c.instrumento), QString::fromLatin1(c.tipo),
                                               QString::fromLatin1(c.clasif), c.duration, castigo, ok);
        EXPECT_EQ(ok, c.encontrado) << c.instrumento << " " << c.clasif << " " << c.duration;
        EXPECT_DOUBLE_EQ(castigo, c.castigo) << c.instrumento << " " << c.clasif << " " << c.duration;
    }
}

TEST_F(WriteOffTables, DelinquencyRangesAreOpenAtAnEmptyTop) {
    env.exec(
        u"INSERT INTO YQ_SUP_CAST_MOROSIDAD (PROCESO, FECHA_DESDE, FECHA_HASTA, INSTRUMENTO, MESES_DESDE, MESES_HASTA,"
        " VALOR_ASIGNA, PTJE_CASTIGO) VALUES ('ESC1', '2024-01-01', NULL, 'MH', 1, 2, 'MDO', 10);"
        "INSERT INTO YQ_SUP_CAST_MOROSIDAD (PROCESO, FECHA_DESDE, FECHA_HASTA, INSTRUMENTO, MESES_DESDE, MESES_HASTA,"
        " VALOR_ASIGNA, PTJE_CASTIGO) VALUES ('ESC1', '2024-01-01', NULL, 'MH', 3, NULL, 'CPA', 50);"
        "INSERT INTO YQ_SUP_CAST_MOROSIDAD (PROCESO, FECHA_DESDE, FECHA_HASTA, INSTRUMENTO, MESES_DESDE, MESES_HASTA,"
        " VALOR_ASIGNA, PTJE_CASTIGO) VALUES ('ESC1', '2023-01-01', NULL, 'MH', 0, 99, 'X', 99);"
        "INSERT INTO YQ_SUP_CAST_MOROSIDAD (PROCESO, FECHA_DESDE, FECHA_HASTA, INSTRUMENTO, MESES_DESDE, MESES_HASTA,"
        " VALOR_ASIGNA, PTJE_CASTIGO) VALUES ('ESC1', '2024-07-01', NULL, 'MH', 0, 99, 'FUT', 99)"_s);
    tsa::TCastigosMorosidad reg;
    tsa::Carga_Castigos_Por_Morosidad(kFecha, u"ESC1"_s, reg);
    ASSERT_EQ(reg.filas.size(), 2u);
    const std::tuple<double, double, const char*, bool> casos[] = {
        {2, 10, "MDO", true}, {3, 50, "CPA", true}, {40, 50, "CPA", true}, {0, 0, "", false}};
    for (const auto& [cupones, castigo, valor, encontrado] : casos) {
        double p = -1;
        bool ok = false;
        tsa::Busca_Castigos_Por_Morosidad(reg, u"MH"_s, cupones, p, ok);
        EXPECT_EQ(ok, encontrado) << cupones;
        EXPECT_DOUBLE_EQ(p, castigo) << cupones;
        QString v = u"resto"_s;
        tsa::Busca_Valor_Por_Morosidad(reg, u"MH"_s, cupones, v, ok);
        EXPECT_EQ(v, QString::fromLatin1(valor)) << cupones;
    }
}

TEST_F(WriteOffTables, CapitalFactorNamesItsRangeAndHasNoOpenTopOnTheRatio) {
    env.exec(
        u"INSERT INTO YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D VALUES ('CBR1', '2024-01-01', NULL, 'MH', 0, 0.8, 0, 3, 5);"
        "INSERT INTO YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D VALUES ('CBR1', '2024-01-01', NULL, 'MH', 0.8, 1.5, 4, NULL, 40);"
        "INSERT INTO YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D VALUES ('CBR1', '2024-01-01', NULL, 'LH', -1, NULL, 0, 10, 7);"
        "INSERT INTO YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D VALUES ('CBR1', '2024-01-01', NULL, 'MH', 2, 3, 0, 10, 0)"_s);
    tsa::TCastigosMorosidadDeuGtia reg;
    tsa::Carga_Castigo_Factor_Capital_Morosidad_Deuda_Garantia(kFecha, u"CBR1"_s, reg);
    ASSERT_EQ(reg.filas.size(), 3u);  // a zero percentage is no row

    QString rango = u"antes"_s;
    double p = 0;
    bool ok = false;
    tsa::Busca_Castigo_Factor_Capital_Morosidad_Deuda_Garantia(reg, u"MH"_s, 1.2, 30, p, ok, rango);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(p, 40);
    const QString sep = QLocale().decimalPoint();
    EXPECT_EQ(rango, u"%DT:0"_s + sep + u"8/1"_s + sep + u"5 - 4/0"_s);

    rango = u"antes"_s;
    tsa::Busca_Castigo_Factor_Capital_Morosidad_Deuda_Garantia(reg, u"LH"_s, 0.5, 1, p, ok, rango);
    EXPECT_FALSE(ok) << "an empty top of the ratio takes only ratios at or below 0";
    EXPECT_EQ(rango, u"antes"_s);
    tsa::Busca_Castigo_Factor_Capital_Morosidad_Deuda_Garantia(reg, u"LH"_s, -0.5, 1, p, ok, rango);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(p, 7);

    bool existe = false;
    tsa::Existe_Instrumento_Morosidad_Deuda_Garantia(u"CBR1"_s, u"MH"_s, kFecha, existe);
    EXPECT_TRUE(existe);
    tsa::Existe_Instrumento_Morosidad_Deuda_Garantia(u"CBR1"_s, u"BE"_s, kFecha, existe);
    EXPECT_FALSE(existe);
}

}  // namespace
