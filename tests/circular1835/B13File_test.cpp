// unity-build: separate (its file-local names repeat those of a file beside it)
// File B13: its closing of 31 October 2024 (two property rolls leased by units, a leasing
// contract and a mortgage loan) read into its work rows, checked against figures worked by hand,
// and its file read back field by field against them (the characters computed here from each
// field's rule); the read's rules case by case, the geographic climb and the identification code,
// and a database failure half way through the read and through the write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

#include "circular1835/b13/B13ReadStep.h"
#include "circular1835/b13/B13WriteStep.h"
#include "circular1835/support/B12B14StoredRows.h"
#include "circular1835/support/B13DemoClosing.h"
#include "circular1835/support/ErrorTexts.h"
#include "circular1835/support/FileRecords.h"
#include "circular1835/support/FixedWidthFields.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
namespace fx = test::fixed;

namespace {

// The detail's fields 2 to 40: column, width and kind (t text, r rounded number, n integer part,
// d date, 2 a 5+2 decimal, 4 a 13+4 decimal).
struct B13Field {
    const char* column;
    int width;
    char kind;
};
const B13Field kB13Fields[] = {
    {"TIPO_INSTRUMENTO", 10, 't'},
    {"ROL", 11, 't'},
    {"COMUNA", 11, 't'},
    {"NOMBRE_ARREN_DEUDOR", 60, 't'},
    {"RUT_ARREN_DEUDOR", 9, 'r'},
    {"DV_ARREN_DEUDOR", 1, 't'},
    {"CODIGO_ACT_ECONOMIC", 6, 'r'},
    {"RELACION", 2, 't'},
    {"FECHA_VCTO_CONTRATO", 8, 'd'},
    {"CODIGO_IDENTIFICACION", 30, 't'},
    {"FACTURACION_MES", 13, 'n'},
    {"RECAUDACION_MES_ACTUAL", 13, 'n'},
    {"RECAUDACION_MESES_ANT", 13, 'n'},
    {"RECAUDACION_MES_TOTAL", 13, 'n'},
    {"MONTO_SIN_MOROSIDAD", 12, 'n'},
    {"MOROSIDAD_MENOR_30_DIAS", 12, 'n'},
    {"MOROSIDAD_ENTRE_30_60_DIAS", 12, 'n'},
    {"MOROSIDAD_ENTRE_60_90_DIAS", 12, 'n'},
    {"MOROSIDAD_ENTRE_90_180_DIAS", 12, 'n'},
    {"MOROSIDAD_ENTRE_180_1_ANO", 12, 'n'},
    {"MOROSIDAD_MAYOR_A_1_2_ANOS", 12, 'n'},
    {"MOROSIDAD_MAYOR_A_2_3_ANOS", 12, 'n'},
    {"MOROSIDAD_MAYOR_A_3_4_ANOS", 12, 'n'},
    {"MOROSIDAD_MAYOR_A_4_ANOS", 12, 'n'},
    {"MOROSIDAD_TOTAL", 12, 'n'},
    {"PROVISION_INCOBRABILIDAD", 12, 'n'},
    {"TIPO_BIEN_RAIZ", 12, 't'},
    {"NUMERO_CUOTAS_VENCIDAS", 4, 'n'},
    {"CARACTE_REPROGRAMACION", 3, 't'},
    {"MONTO_TOTAL_REPROGRAMACION", 12, 'n'},
    {"TOTAL_M2_DISPONIBLES_ARRIENDO", 7, 'n'},
    {"TOTAL_M2_EN_ARRIENDO", 7, 'n'},
    {"TOTAL_M2_NO_ARRENDADOS", 7, 'n'},
    {"TIPO_CONTRATO", 2, 't'},
    {"VALOR_M2_ARRIENDO", 7, '2'},
    {"VALOR_M2_ESPERADO", 7, '2'},
    {"DEUDA_CAPITAL_INT_DEVEN_UM", 17, '4'},
    {"DEUDA_CAPITAL_INT_DEVEN_MC", 13, 'n'},
};

class B13FileTest : public ::testing::Test {
  protected:
    B13FileTest() {
        test::startDemoUserSession();
        DM_Global_Var().bCierre = true;
        DM_Global_Var().dfecha_hora = core::EncodeDate(2024, 11, 5) + 0.4;
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2024, 10, 31);
        form.directorioDestino = dir.path();
        test::insertB13Closing(env);
    }
    generator::ReadOutcome read() { return circular1835::ejecutaLecturaB13(form, errores); }
    generator::WriteOutcome write() {
        return circular1835::generaArchivoB13(form, true, env.ui(), progress);
    }
    QStringList records(const QString& path) { return test::fileRecords(path); }
    QStringList errorTexts() const { return test::errorTexts(errores); }
    QStringList stored(const QString& sql) { return test::storedRows(env, sql); }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    core::NullProgress progress;
    generator::Inputs form;
    generator::ErrorList errores;
};

TEST_F(B13FileTest, TheClosingReadsAsWorkedByHandAndItsFileReadsBackFieldByField) {
    ASSERT_EQ(read().insertados, 5) << errorTexts().join(u'\n').toStdString();
    EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(u'\n').toStdString();
    // By hand: the rolls are in pesos (value 1), the two operations in UF (38,000 at the date), all
    // to thousands. The leasing's instalments of 40 UF: due 10 Oct paid 12 Oct (billed and collected
    // this month), due 10 Sep paid 41 on 5 Oct (collected on earlier months), due 31 Aug unpaid (61
    // days), due 20 Oct paid in November (unpaid at the date, 11 days): billed 80 x 38 = 3040,
    // collected 40 x 38 = 1520 and 41 x 38 = 1558, in all 81 x 38 = 3078, overdue 1520 under 30
    // days and 1520 from 60 to 89 days, 3040 in all; its provision 150,000 / 1000. The units carry
    // their collection records; the roll without a contract in force is reported without tenant,
    // its check digit 0. Codes: region 13, commune 101 or 114, the roll without hyphen in 11, the
    // unit in 9.
    EXPECT_EQ(
        stored(
            u"SELECT TIPO_INSTRUMENTO, ROL, COMUNA, NOMBRE_ARREN_DEUDOR, RUT_ARREN_DEUDOR, DV_ARREN_DEUDOR,"
            " CODIGO_ACT_ECONOMIC, RELACION, FECHA_VCTO_CONTRATO, CODIGO_IDENTIFICACION, FACTURACION_MES,"
            " RECAUDACION_MES_ACTUAL, RECAUDACION_MESES_ANT, RECAUDACION_MES_TOTAL, MOROSIDAD_MENOR_30_DIAS,"
            " MOROSIDAD_ENTRE_60_90_DIAS, MOROSIDAD_TOTAL, PROVISION_INCOBRABILIDAD, TIPO_BIEN_RAIZ,"
            " NUMERO_CUOTAS_VENCIDAS, CARACTE_REPROGRAMACION, TIPO_CONTRATO, DEUDA_CAPITAL_INT_DEVEN_MC,"
            " FOLIO_INTERNO, ITEM_OMD, EMPRESA, CARTERA FROM YQ_SUP_1835_B13 ORDER BY TIPO_INSTRUMENTO, ROL,"
            " CODIGO_IDENTIFICACION"_s),
        (QStringList{
            u"BZ|00967-00101|101|ESTUDIO JURIDICO ANDES LTDA|76543210|3|691000|NR|2026-09-30|"
            "1310100096700101000000001|2500|2500|0|2500|0|0|0|0|Oficina|0||AR|0||0|CORDILLERA|VIDA01"_s,
            u"BZ|00967-00101|101|CONSULTORA PENALOLEN SPA|77111222|K|702000|RE|2027-03-31|"
            "1310100096700101000000002|1800|0|1750|1750|1800|0|1800|90|Oficina|1|PDC|AR|0||0|CORDILLERA|VIDA01"_s,
            u"BZ|00967-00102|114|SIN ARRENDATARIO|0|0|0|NR|1899-12-30|"
            "1311400096700102000000000|0|0|450|450|0|0|0|0|Local|0|||0||0|CORDILLERA|VIDA01"_s,
            u"CLEAS|00967-00103|114|TRANSPORTES DEL NORTE "
            u"SA|96555444|5|0|NR|2034-10-31|LEAS96701|3040|1520|1558|3078|"
            "1520|1520|3040|150||2|||190005|96701|1|CORDILLERA|VIDA01"_s,
            u"MHA||101|MARIA JOSE "
            u"GONZALEZ|12345678|5|0|NR|2039-10-31|MHA96702|380|380|0|380|0|0|0|25||0|N/A||57019|"
            "96702|1|CORDILLERA|VIDA01"_s,
        }));
    // The temporary rows of the run are gone.
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_TEMP_B13_PASO1"_s).toInt(), 0);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_TEMP_B13_CONTRATO"_s).toInt(), 0);

    const auto out = write();
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(QFileInfo(out.archivo).fileName().left(7), u"V241031"_s);
    const QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 7);
    for (const QString& line : r)
        EXPECT_EQ(line.size(), 443);
    EXPECT_EQ(r[0].left(11), u"1096812370K"_s);
    EXPECT_EQ(r[0].mid(71, 6), u"202410"_s);
    EXPECT_EQ(r[6], u"3000007"_s + QString(436, u' '));

    core::Query w = env.db().query();
    w.exec(u"SELECT * FROM YQ_SUP_1835_B13 ORDER BY TIPO_INSTRUMENTO, ROL, CODIGO_IDENTIFICACION"_s);
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(w.next());
        const QString& line = r[i];
        EXPECT_EQ(line.left(1), u"2"_s);
        int at = 1;
        for (const B13Field& f : kB13Fields) {
            const QString c = QString::fromLatin1(f.column);
            QString expected;
            switch (f.kind) {
                case 't':
                    expected = fx::text(w.asString(c).trimmed(), f.width);
                    break;
                case 'r':
                    expected = fx::digits(w.asDouble(c), f.width);
                    break;
                case 'n':
                    expected = fx::padded(qint64(std::trunc(w.asDouble(c))), f.width);
                    break;
                case 'd':
                    expected = w.asString(c).remove(u'-');
                    break;
                case '2':
                    expected = fx::amount(w.asDouble(c), 5, 2);
                    break;
                default:
                    expected = fx::amount(w.asDouble(c), 13, 4);
            }
            EXPECT_EQ(line.mid(at, f.width).toStdString(), expected.toStdString())
                << f.column << " row " << i;
            at += f.width;
        }
    }
    // Hand spots: the unit's rent of 10,000.126 per square metre is 10000 and 13; the roll without
    // contract writes the null date; the leasing's 5,000.12346 UF is 5000 and 1235.
    EXPECT_EQ(r[1].mid(399, 14), u"10000131000000"_s);
    EXPECT_EQ(r[3].mid(111, 8), u"18991230"_s);
    EXPECT_EQ(r[4].mid(413, 17), u"00000000050001235"_s);
    EXPECT_EQ(r[4].mid(149, 13), u"0000000003040"_s);

    EXPECT_EQ(
        stored(u"SELECT EMPRESA, FECHA_PROCESO, TIPO_REGISTRO, TIPO_INSTRUMENTO, FOLIO_INTERNO, ITEM_OMD,"
               " DEUDA_CAPITAL_INT_DEVEN_UM FROM YQ_SUPER_B13 WHERE TIPO_INSTRUMENTO <> 'BZ'"
               " ORDER BY TIPO_INSTRUMENTO"_s),
        (QStringList{u"CORDILLERA|2024-10-31|2|CLEAS|96701|1|5000.12346"_s,
                     u"CORDILLERA|2024-10-31|2|MHA|96702|1|1500.5"_s}));
}

// Each case changes the closing and looks at one figure of the read's rows (after the
// conversion, by hand) or at its error list.
TEST(B13ReadStep, EachRuleOfTheSelectionAndItsChecks) {
    struct Case {
        const char* name;
        const char* change;
        const char* query;  // one row, or null
        const char* expected;
        const char* error;  // in the error list, or null
    };
    const char* const leasing =
        "SELECT MOROSIDAD_MENOR_30_DIAS || '|' || MOROSIDAD_ENTRE_30_60_DIAS || '|' || "
        "MOROSIDAD_ENTRE_60_90_DIAS"
        " || '|' || MOROSIDAD_MAYOR_A_3_4_ANOS || '|' || MOROSIDAD_MAYOR_A_4_ANOS || '|' || MOROSIDAD_TOTAL"
        " FROM YQ_SUP_1835_B13 WHERE TIPO_INSTRUMENTO = 'CLEAS'";
    const char* const unit1 =
        "SELECT RUT_ARREN_DEUDOR || '|' || DV_ARREN_DEUDOR || '|' || CODIGO_ACT_ECONOMIC || '|' || "
        "FACTURACION_MES"
        " FROM YQ_SUP_1835_B13 WHERE CODIGO_IDENTIFICACION LIKE '%000000001'";
    const Case cases[] = {
        {"unpaid 29 days",
         "UPDATE YQ_TES_EGRING SET Fecha_Mov = '2024-10-02' WHERE Folio_Interno = '96701-1'", leasing,
         "3040|0|0|0|0|3040", nullptr},
        {"unpaid 30 days",
         "UPDATE YQ_TES_EGRING SET Fecha_Mov = '2024-10-01' WHERE Folio_Interno = '96701-1'", leasing,
         "1520|1520|0|0|0|3040", nullptr},
        {"unpaid 1459 days",
         "UPDATE YQ_TES_EGRING SET Fecha_Mov = '2020-11-02' WHERE Folio_Interno = '96701-1'", leasing,
         "1520|0|0|1520|0|3040", nullptr},
        {"unpaid 1460 days",
         "UPDATE YQ_TES_EGRING SET Fecha_Mov = '2020-11-01' WHERE Folio_Interno = '96701-1'", leasing,
         "1520|0|0|0|1520|3040", nullptr},
        {"paid on the date is no longer overdue",
         "UPDATE YQ_TES_EGRING SET Fecha_Pago = '2024-10-31', Monto_UM_Pagado = 40 WHERE Folio_Interno = "
         "'96701-4'",
         leasing, "0|0|1520|0|0|1520", nullptr},
        {"contract without tax id",
         "UPDATE YQ_SUP_BRAIZ_CONTRATO SET Rut_Arrendatario_Deudor = NULL WHERE Unidad = '1'"
         " AND Rol = '00967-00101'",
         unit1, "0|0|691000|2500", nullptr},
        {"tax id without hyphen",
         "UPDATE YQ_SUP_BRAIZ_CONTRATO SET Rut_Arrendatario_Deudor = '765432103'"
         " WHERE Unidad = '1' AND Rol = '00967-00101'",
         unit1, "0|0|691000|2500", nullptr},
        {"activity with a letter",
         "UPDATE YQ_SUP_BRAIZ_CONTRATO SET Codigo_Actividad_Economica = '47A'"
         " WHERE Unidad = '1' AND Rol = '00967-00101'",
         unit1, "76543210|3|0|2500",
         "Rol : 00967-00101 No tiene tiene definida Actividad Economica a fecha de cierre"},
        {"unit without its collection record",
         "DELETE FROM YQ_SUP_BRAIZ_ARRIENDO WHERE Rol = '00967-00101'"
         " AND Unidad = '1'",
         unit1, "76543210|3|691000|0",
         "Rol : 00967-00101, Unidad 1 No tiene registro de recaudación a fecha de cierre"},
        {"contract without type",
         "UPDATE YQ_SUP_BRAIZ_CONTRATO SET Tipo_Contrato = NULL WHERE Unidad = '1'"
         " AND Rol = '00967-00101'",
         nullptr, nullptr,
         "Rol : 00967-00101, Unidad 1 No tiene tiene definido Tipo de Contrato a fecha de cierre"},
        {"currency without value",
         "UPDATE YQ_RES_MERCADO SET Moneda_Instrum = 'EUR' WHERE Folio_Interno = '96702'"
         " AND Fecha_Cierre = '2024-10-31'",
         "SELECT FACTURACION_MES || '|' || PROVISION_INCOBRABILIDAD FROM YQ_SUP_1835_B13 WHERE "
         "TIPO_INSTRUMENTO = 'MHA'",
         "0|25", "Moneda : EUR No tiene definida paridad a fecha de cierre :31/10/2024"},
        {"pesos written $$ stay as selected",
         "UPDATE YQ_RES_MERCADO SET Moneda_Instrum = '$$'"
         " WHERE Folio_Interno = '96702' AND Fecha_Cierre = '2024-10-31'",
         "SELECT FACTURACION_MES || '|' || PROVISION_INCOBRABILIDAD FROM YQ_SUP_1835_B13 WHERE "
         "TIPO_INSTRUMENTO = 'MHA'",
         "10|25000", nullptr},
        {"reprogramming datum of the loan",
         "INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno,"
         " Item_Omd, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor) VALUES ('CORDILLERA', 'CRF', '96702', 1, "
         "'TIPCAARR',"
         " '2024-01-01', NULL, 'RDC')",
         "SELECT CARACTE_REPROGRAMACION FROM YQ_SUP_1835_B13 WHERE TIPO_INSTRUMENTO = 'MHA'", "RDC", nullptr},
        {"commune with letters and no region",
         "UPDATE YQ_SUP_BRAIZ SET Comuna = 'ABC' WHERE Rol = '00967-00102'",
         "SELECT COMUNA || '|' || CODIGO_IDENTIFICACION FROM YQ_SUP_1835_B13 WHERE ROL = '00967-00102'",
         "ABC|00ABC00096700102000000000",
         " ERROR, No existe Region Para Comuna :ABC Folio : Item :0 Rol :00967-00102 Tipo Instrum :BZ"},
        {"division code held twice",
         "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS,"
         " IN__COD_DESC_DIVIS) VALUES ('US', '13114', 'US', 'US')",
         "SELECT COMUNA || '|' || CODIGO_IDENTIFICACION FROM YQ_SUP_1835_B13 WHERE ROL = '00967-00102'",
         "13114|001311400096700102000000000", "Codigo: 13114 duplicado. Revisar estructura geo"},
        {"region without the supervisor's code",
         "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'REGION'", nullptr, nullptr,
         " No existe codigo Equiv(REGION/SVS-1835) Para Region :13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::startDemoUserSession();
        DM_Global_Var().bCierre = true;
        test::insertB13Closing(env);
        env.exec(QString::fromUtf8(c.change));
        generator::Inputs form;
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2024, 10, 31);
        generator::ErrorList errores;
        EXPECT_EQ(circular1835::ejecutaLecturaB13(form, errores).insertados, 5);
        const QStringList texts = test::errorTexts(errores);
        if (c.query)
            EXPECT_EQ(test::storedRows(env, QString::fromUtf8(c.query)),
                      QStringList{QString::fromUtf8(c.expected)});
        if (c.error)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.error))) << texts.join(u'\n').toStdString();
        else
            EXPECT_TRUE(texts.isEmpty()) << texts.join(u'\n').toStdString();
    }
}

TEST(B13ReadStep, TheRegionIsTheDivisionRightUnderTheCountry) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    // A loop in the tree: each division the other's parent.
    env.exec(
        u"INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS)"
        " VALUES ('CL', 'X1', 'CL', 'X2'), ('CL', 'X2', 'CL', 'X1')"_s);
    struct Case {
        const char* codigo;
        bool encontro;
        const char* result;
    };
    const Case cases[] = {
        {"13", true, "13"},     // its parent is the country
        {"13101", true, "13"},  // commune, city, region: two climbs
        {"99999", false, "99999"}, {"X1", false, nullptr},
        {"CL", false, nullptr},  // the country's parent is no division
    };
    for (const Case& c : cases) {
        QString codigo = QString::fromLatin1(c.codigo);
        bool encontro = true;
        circular1835::Busca_region_Recursivo(codigo, encontro);
        EXPECT_EQ(encontro, c.encontro) << c.codigo;
        if (c.result)
            EXPECT_EQ(codigo, QString::fromLatin1(c.result)) << c.codigo;
    }
}

TEST(B13ReadStep, TheIdentificationCodeFillsEachPartAndCutsNone) {
    EXPECT_EQ(circular1835::b13IdentificationCode(u"5"_s, u"13101"_s, u"123-4"_s, u"7"_s),
              u"05"
              "13101"
              "00000001234"
              "000000007"_s);
    // A unit longer than its nine places pushes the whole past 30, which the column cuts.
    EXPECT_EQ(circular1835::b13IdentificationCode(u"13"_s, u"101"_s, u"00967-00101"_s, u"ABCDEFGHIJKLMNOP"_s),
              u"1310100096700101ABCDEFGHIJKLMN"_s);
}

// A UF corrected between two reads of the session counts in the second, though an earlier
// valuation left the conversions reading through their value cache: the mortgage loan's 10 UF
// billed are 400 thousands at 40,000.
TEST_F(B13FileTest, AReadTakesTheUfAsCorrectedSinceTheLastRead) {
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    const QString facturado = u"SELECT FACTURACION_MES FROM YQ_SUP_1835_B13 WHERE TIPO_INSTRUMENTO = 'MHA'"_s;
    ASSERT_EQ(read().insertados, 5);
    ASSERT_EQ(env.db().scalar(facturado).toDouble(), 380);
    env.exec(u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 40000 WHERE Cod_Moneda = 'UF' AND Fecha_Paridad = '2024-10-31'"_s);
    ASSERT_EQ(read().insertados, 5);
    EXPECT_EQ(env.db().scalar(facturado).toDouble(), 400);
}

TEST_F(B13FileTest, AReadThatFailsHalfWayKeepsTheEarlierRows) {
    ASSERT_EQ(read().insertados, 5);
    env.exec(u"UPDATE YQ_SUP_1835_B13 SET FACTURACION_MES = 1"_s);
    const test::TableSnapshot before(env, {u"YQ_SUP_1835_B13"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B13"_s, 3));
    EXPECT_EQ(read().fin, generator::ReadOutcome::Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B13"_s}), before);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_TEMP_B13_PASO1"_s).toInt(), 0);
}

TEST_F(B13FileTest, AWriteThatFailsHalfWayLeavesNeitherFileNorTable) {
    ASSERT_EQ(read().insertados, 5);
    ASSERT_TRUE(write().ok);
    const test::TableSnapshot before(env, {u"YQ_SUPER_B13"_s});
    const QString earlier =
        records(dir.filePath(QDir(dir.path()).entryList({u"V*.TXT"_s}).value(0))).join(u'\n');
    env.exec(u"UPDATE YQ_SUP_1835_B13 SET TOTAL_M2_EN_ARRIENDO = 9"_s);
    test::inject(env, test::Fault::raise(u"YQ_SUPER_B13"_s, 2));
    const auto out = write();
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(records(out.archivo).join(u'\n'), earlier);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUPER_B13"_s}), before);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
}

// The roll without a lease has no contract end: the file writes the null date, its copy keeps none.
// A row kept with no date at all is copied the same way.
TEST_F(B13FileTest, TheCopyOfARowWithoutContractEndHasNoDate) {
    ASSERT_EQ(read().insertados, 5);
    env.exec(u"UPDATE YQ_SUP_1835_B13 SET FECHA_VCTO_CONTRATO = NULL WHERE TIPO_INSTRUMENTO = 'MHA'"_s);
    const auto out = write();
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(
        stored(u"SELECT TIPO_INSTRUMENTO, ROL, COALESCE(FECHA_VCTO_CONTRATO, '(vacía)') FROM YQ_SUPER_B13"
               " ORDER BY TIPO_INSTRUMENTO, ROL, FECHA_VCTO_CONTRATO"_s),
        (QStringList{u"BZ|00967-00101|2026-09-30"_s, u"BZ|00967-00101|2027-03-31"_s,
                     u"BZ|00967-00102|(vacía)"_s, u"CLEAS|00967-00103|2034-10-31"_s, u"MHA||(vacía)"_s}));
}

// Rows kept by hand carry no portfolio: the file of a portfolio does not take them.
TEST_F(B13FileTest, WithoutRowsOfThePortfolioTheFileHasItsHeaderAndTrailerOnly) {
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B13 (EMPRESA, FECHA_PROCESO, TIPO_INSTRUMENTO, ROL, COMUNA)"
        " VALUES ('CORDILLERA', '2024-10-31', 'BZ', '00967-00101', '101')"_s);
    const auto out = write();
    ASSERT_TRUE(out.ok);
    const QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1], u"3000002"_s + QString(436, u' '));
}

TEST_F(B13FileTest, TheCsvCopyTakesTheLastFileOfItsDate) {
    ASSERT_EQ(read().insertados, 5);
    ASSERT_TRUE(write().ok);
    EXPECT_FALSE(circular1835::exportaArchivoB13Csv(core::EncodeDate(2024, 9, 30), env.ui()));
    const QString csv = dir.filePath(u"B13.csv"_s);
    env.ui().answerFileName(csv);
    EXPECT_TRUE(circular1835::exportaArchivoB13Csv(form.fechaProceso, env.ui()));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(u"TIPO_REGISTRO;TIPO_INSTRUMENTO;ROL;"_s)) << lines[0].toStdString();
}

}  // namespace
