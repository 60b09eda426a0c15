// File B5 written by "&Genera SVS" and "Genera &VaR" over the demo closing of 30 January 2026: the
// Treasury note (type 2) and the fund (type 3) of the read step, with a property and a subsidiary
// of the test's own, read back field by field with the characters computed here from each field's
// rule; the as-written tables; the APV split of a fund holding; the VaR variant and its folio
// selection; and a database failure half way.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "circular1835/b1/B1VarSelection.h"
#include "circular1835/b5/B5ReadStep.h"
#include "circular1835/b5/B5WriteStep.h"
#include "circular1835/b5/TfrmSeleccionB5VAR.h"
#include "circular1835/support/B5ForeignWorkRows.h"
#include "circular1835/support/FileRecords.h"
#include "circular1835/support/FixedWidthFields.h"
#include "circular1835/support/RegisterChecks.h"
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

QString blanks(int n) {
    return QString(n, u' ');
}
QString rate(double v) {
    return (v < 0 ? u"-"_s : u"+"_s) + fx::amount(std::abs(v), 3, 4);
}

class B5FileTest : public ::testing::Test {
  protected:
    B5FileTest() {
        test::startDemoUserSession();
        for (const char* sql : test::kB5ForeignWorkRows)
            env.exec(QString::fromUtf8(sql));
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2026, 1, 30);
        form.directorioDestino = dir.path();
        generator::ReadOptions op;
        op.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
        circular1835::b5::B5Inputs b5;
        EXPECT_EQ(circular1835::b5::ejecutaLecturaB5(form, b5, errores, op).fin,
                  generator::ReadOutcome::Fin::Terminado);
        DM_Global_Var().bCierre = true;
        // A property abroad: its book value above the appraisal, partly in own use; and a
        // subsidiary with a loss and a lower value.
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B5_4 (EMPRESA, CARTERA, FECHA_PROCESO, ROL, PAIS, LOCAL, OFICINA, "
            u"BODEGA,"
            " ESTACIONAMIENTO, TERRENO, CASA, EDIFICIO, PISO_COMPLETO, PISO_INCOMPLETO, DEPARTAMENTO,"
            " OBRA_EN_CONSTRUCCI, OTROS, TIPO_INMUEBLE, DESTINO, USO, PORCEN_USO_PROPIO, TIPO_INSTRUMENTO,"
            " TIPO_INSTRUMENTO_TXT, UBICACION, FECHA_DE_COMPRA, MONEDA_BRAIZ, COSTO_HISTORICO, "
            "DEPRECIACION_ACUMU,"
            " VALOR_CONTABLE, TASACION, FECHA_TASACION, PROVISION, VALOR_FINAL, TIPO_FONDO, "
            "DESCRIPCION_FONDO,"
            " NOMBRE_CARTERA, TSA, SALDO_PLAZO_ARRIENDO, MONTO_ARRIENDO, CLASIF_RIESGO_PAIS, REGULADOR,"
            " TOTAL_M2_TERRENO, TOTAL_M2_CONSTRUCCION, VALOR_TASACION_TERRENO_M2, VALOR_TASACION_CONSTRU_M2)"
            " VALUES ('CORDILLERA', 'VIDA01', '2026-01-30', 'US-100', 'US', 'N', 'S', 'N', 'N', 'N', 'N', "
            "'N',"
            " 'N', 'N', 'N', 'N', 'N', 'OF', 'AR', 'M', 45.5, 'BZ', 'F', 'Brickell Avenue 5, Miami',"
            " '2020-02-03', 'US$', 1700.4, 199.7, 1500.7, 1200, '2025-12-15', 0, 999.6, 'GRAL', 'NO APLICA',"
            " 'NO APLICA', 'NO', 30, 45.25, 'AA', 'SEC', 800, 2400, 300.5, 150.25)"_s);
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B5_5 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INSTRUMENTO, PAIS, "
            u"PAIS_EQUIV,"
            " FILIAL, NOMBRE_FILIAL, FECHA_COMPRA, PARTICIPACION, FECHA_ESTADOS, VALOR_MERCADO, "
            "VALOR_INVERSION,"
            " VALOR_FINAL, TSA, PATRIMONIO_FILIAL, RESULTADO_FILIAL, CLASIF_RIESGO_PAIS, REGULADOR)"
            " VALUES ('CORDILLERA', 'VIDA01', '2026-01-30', 'ACCIONES', 'US', 'US', 'CORDUSA',"
            " 'Cordillera Holdings USA Inc.', '2019-09-02', 99.5, '2025-12-31', 0, -2500, 48730.6, 'NO', "
            "47480,"
            " -0.4, 'AA', 'SEC')"_s);
    }
    generator::WriteOutcome write(bool var = false) {
        return circular1835::b5::generaArchivoB5(form, var, true, errores, env.ui(), progress);
    }
    QStringList records(const QString& path) { return test::fileRecords(path); }
    QString scalar(const QString& sql) { return env.db().scalar(sql).toString(); }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    core::NullProgress progress;
    generator::Inputs form;
    generator::ErrorList errores;
};

// The Treasury note's record from its work row (see the read step's test for where each value
// comes from): amounts of the row in thousands written as their integer part.
const QString kDebt =
    u"2"_s + u"0000090301"_s + u"001"_s + fx::text(u"BE"_s, 10) + fx::amount(500000, 11, 4) + u"US"_s +
    u"US"_s + blanks(2) + fx::text(u"United States Department of the Treasury"_s, 40) +
    fx::text(u"US91282CKQ32"_s, 30) + fx::text(u"US$"_s, 6) + u"20240515"_s + u"20260112"_s + u"20340515"_s +
    u"100"_s + u"0712"_s + u"3 "_s + u"F"_s + u"CC"_s + rate(4.25) + fx::text(u"4.25"_s, 20) +
    fx::text(u"TIR"_s, 12) + fx::padded(455310461, 13) + rate(4.29) + fx::padded(460943, 13) + rate(4.31) +
    fx::padded(461201, 13) + u"+"_s + fx::padded(1235, 13) + fx::padded(461201832, 12) + u"N"_s +
    fx::text(u"AA+"_s, 15) + u"N"_s + fx::text(u"N"_s, 10) + blanks(3) + fx::text(u"GRAL"_s, 5) +
    fx::text(u"NO APLICA"_s, 30) + fx::text(u"NO APLICA"_s, 30) + u"NR"_s + u"M"_s + u"NO"_s +
    fx::text(u"N"_s, 5) + fx::text(u"VR"_s, 6) + u"VR"_s + u"SI"_s + u"NO"_s + u"NO"_s + u"S"_s +
    fx::text(u"Pershing LLC"_s, 60) + blanks(4) + blanks(40) + blanks(109);

// The fund's: the exchange by its code, as its identity has no tax number; no tax numbers, no parent
// fund.
QString shares(double factor, const QString& tipoFondo) {
    return u"3"_s + fx::text(u"ETF"_s, 10) + u"US"_s + u"US"_s + fx::text(u"NASDAQ"_s, 20) +
           fx::padded(0, 9) + u" "_s + fx::padded(0, 9) + u" "_s +
           fx::text(u"Vanguard Group"_s + blanks(15) + u"-Total Stock Market ETF"_s, 60) + fx::padded(0, 9) +
           u" "_s + fx::text(u"NO APLICA"_s, 30) + fx::text(u"US9229087690"_s, 30) +
           fx::text(u"UNICA"_s, 30) + fx::text(u"US$"_s, 6) + tipoFondo + blanks(2) + u"NA"_s + blanks(10) +
           fx::amount(1200 * factor, 13, 4) + fx::padded(0, 12) + u"00000"_s + fx::text(u"CPRE"_s, 10) +
           fx::amount(0, 11, 4) + fx::padded(0, 11) + fx::padded(0, 11) + fx::padded(0, 11) +
           fx::amount(254710, 11, 2) + fx::padded(qint64(305652 * factor), 13) +
           fx::padded(qint64(305652 * factor), 12) + u"N"_s + fx::text(u"AA"_s, 15) + fx::text(u"N"_s, 10) +
           fx::amount(0, 13, 3) + blanks(3) + fx::text(u"NA"_s, 5) + fx::text(u"NO APLICA"_s, 30) +
           fx::text(u"NO APLICA"_s, 30) + u"NR"_s + u"NA"_s + u"M"_s + u"NO"_s + fx::text(u"N"_s, 5) +
           u"SI"_s + fx::text(u"VR"_s, 6) + u"VR"_s + u"NO"_s + u"NO"_s + u"S"_s +
           fx::text(u"Pershing LLC"_s, 60) + blanks(4) + blanks(40) + u"NVS"_s;
}

// The property: one flag character each; the provision 1500.7 - 1200 = 300.7 written whole; own
// use only because Uso is "M"; the final value to whole units.
const QString kRealEstate =
    u"4"_s + fx::text(u"BZ"_s, 10) + u"US"_s + u"AA  "_s + fx::text(u"SEC"_s, 40) + u"NSNNNNNNNNNN"_s +
    u"OF"_s + u"AR"_s + u"M"_s + u"04550"_s + fx::text(u"Brickell Avenue 5, Miami"_s, 40) + u"030"_s +
    u"004525"_s + u"20200203"_s + fx::text(u"US$"_s, 6) + fx::padded(1700, 11) + fx::padded(199, 11) +
    fx::padded(1500, 11) + fx::padded(1200, 11) + u"20251215"_s + fx::padded(800, 7) + fx::padded(2400, 7) +
    u"030050"_s + u"015025"_s + u"+"_s + fx::padded(300, 11) + fx::padded(1000, 12) + fx::text(u"GRAL"_s, 5) +
    fx::text(u"NO APLICA"_s, 30) + fx::text(u"NO APLICA"_s, 30) + u"NO"_s + blanks(300);

// The subsidiary: a loss of 0.4 keeps its minus; a lower value of 2,500 its own sign.
const QString kSubsidiary = u"5"_s + fx::text(u"ACCIONES"_s, 10) + u"US"_s + u"AA  "_s +
                            fx::text(u"SEC"_s, 40) + fx::text(u"Cordillera Holdings USA Inc."_s, 30) +
                            u"20190902"_s + u"09950"_s + u"+"_s + fx::padded(47480, 13) + u"-"_s +
                            fx::padded(0, 13) + u"20251231"_s + fx::padded(0, 13) + u"-"_s +
                            fx::padded(2500, 11) + fx::padded(48730, 12) + u"NO"_s + blanks(436);

TEST_F(B5FileTest, TheDemoFileReadsBackFieldByFieldWithItsAsWrittenTables) {
    const auto out = write();
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(QFileInfo(out.archivo).fileName().startsWith(u"X260130"_s));
    EXPECT_TRUE(out.archivo.endsWith(u".TXT"_s) && !out.archivo.endsWith(u"_Var.TXT"_s));
    const QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 6);
    for (const QString& line : r)
        EXPECT_EQ(line.size(), 611);
    EXPECT_TRUE(r[0].startsWith(u"1"_s));
    EXPECT_EQ(r[1].toStdString(), kDebt.toStdString());
    EXPECT_EQ(r[2].toStdString(), shares(1, u"AC"_s).toStdString());
    EXPECT_EQ(r[3].toStdString(), kRealEstate.toStdString());
    EXPECT_EQ(r[4].toStdString(), kSubsidiary.toStdString());
    EXPECT_EQ(r[5].toStdString(), (u"6000006"_s + blanks(604)).toStdString());

    // What each table keeps: the values of the record, texts cut where the record rule says.
    const struct {
        const char* sql;
        const char* esperado;
    } kept[] = {
        {"SELECT COUNT(*) || '/' || folio_operacion || '/' || item_operacion || '/' || tir_mercado || '/' ||"
         " MODELO_PROPIO_DETERIORO || '/' || TIPO_AMORTIZACION FROM YQ_SUPER_B5_2",
         "1/90301/1/4.31/NO/3"},
        {"SELECT COUNT(*) || '/' || bolsa || '/' || rut_administradora || '/' || NOMBRE_FONDO_P || '/' ||"
         " valor_cuota FROM YQ_SUPER_B5_3",
         "1/NASDAQ/0/NO APLICA/254710"},
        {"SELECT COUNT(*) || '/' || descripcion_del_inmueble || '/' || porcentaje_uso_propio || '/' || "
         "provision"
         " FROM YQ_SUPER_B5_4",
         "1/NSNNNNNNNNNN/45.5/300.7"},
        {"SELECT COUNT(*) || '/' || tipo_instrumento || '/' || mayor_o_menor_valor || '/' || RESULTADO_FILIAL"
         " FROM YQ_SUPER_B5_5",
         "1/AC/-2500/-0.4"},
    };
    for (const auto& k : kept)
        EXPECT_EQ(scalar(QString::fromUtf8(k.sql)).toStdString(), k.esperado) << k.sql;
}

TEST_F(B5FileTest, AnApvPercentageSplitsAFundHoldingInTwoRecords) {
    // VIDA01 under an OTR node of the single-account classification, 30 % of it APV at the date.
    env.exec(
        u"INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo)"
        " VALUES ('X', 'CARTERA', 'VIDA01', 'CLAFON-132', 870)"_s);
    env.exec(
        u"UPDATE YQ_SYS_EST_CLA SET Descripcion_Nodo = 'OTROS APV' WHERE Codigo_Objeto = 'CLAFON-132'"
        " AND Nodo = 870"_s);
    env.exec(
        u"INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio)"
        " VALUES ('VIDA01', 'PART-APV', '2026-01-30', NULL, 30)"_s);
    const auto out = write();
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    const QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 7);
    // The participating 30 % as stored; the rest with the APV fund type ("APV" and the stored type's
    // 4th and 5th characters, none for "AC"), whose two characters are "AP".
    QStringList tipo3 = r.filter(QRegularExpression(u"^3"_s));
    ASSERT_EQ(tipo3.size(), 2);
    tipo3.sort();
    EXPECT_EQ(tipo3[0].toStdString(), shares(0.3, u"AC"_s).toStdString());
    EXPECT_EQ(tipo3[1].toStdString(), shares(0.7, u"AP"_s).toStdString());
    EXPECT_EQ(r.last().left(7), u"6000007"_s);
}

TEST_F(B5FileTest, AnApvSplitOfWholeNumbersKeepsItsDecimals) {
    // 10 units at 25 %: 10 * 25 / 100 = 2.5 and 10 * 75 / 100 = 7.5, whole numbers on both sides of
    // each division, written with the four decimals of the units field.
    env.exec(
        u"INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo)"
        " VALUES ('X', 'CARTERA', 'VIDA01', 'CLAFON-132', 870)"_s);
    env.exec(
        u"UPDATE YQ_SYS_EST_CLA SET Descripcion_Nodo = 'OTROS APV' WHERE Codigo_Objeto = 'CLAFON-132'"
        " AND Nodo = 870"_s);
    env.exec(
        u"INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Tipo, Precio)"
        " VALUES ('VIDA01', 'PART-APV', '2026-01-30', NULL, 25)"_s);
    env.exec(u"UPDATE YQ_SUP_1835_B5_3 SET UNIDADES = 10"_s);
    const auto out = write();
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    QStringList unidades;
    for (const QString& line : records(out.archivo))
        if (line.startsWith(u"3"_s))
            unidades << line.mid(237, 17);
    unidades.sort();
    EXPECT_EQ(unidades, (QStringList{u"00000000000025000"_s, u"00000000000075000"_s}));
    EXPECT_EQ(test::rowsOf(env, u"SELECT unidades FROM YQ_SUPER_B5_3 ORDER BY unidades"_s), "2.5\n7.5");
}

TEST_F(B5FileTest, AnExchangeWithATaxNumberIsNamedByItsIdentity) {
    env.exec(u"UPDATE YQ_SYS_IDENTIDAD SET Credencial = '59123456-7' WHERE Codigo_Identidad = 'NASDAQ'"_s);
    const auto out = write();
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    const QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[2].mid(15, 20), u"The Nasdaq Stock Mar"_s);
    EXPECT_EQ(scalar(u"SELECT bolsa FROM YQ_SUPER_B5_3"_s), u"The Nasdaq Stock Mar"_s);
}

TEST_F(B5FileTest, TheDebtRecordKeepsItsWholeCodeAndTheSignOfAFigureThatRoundsToZero) {
    // A code of 28 characters fits the 30 of its field; a purchase rate of -0.00004 is written with
    // its own "-" and 0.0000, as the provision of -0.4 with its "-" and no units.
    const QString codigo = u"XS1234567890123456789012345A"_s;
    env.exec(u"UPDATE YQ_SUP_1835_B5_2 SET ISIN_CUSIP = '"_s + codigo +
             u"', TASA_COMPRA = -0.00004, PROV_VOLUNTARIA = -0.4"_s);
    const auto out = write();
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    const QString debt = records(out.archivo).value(1);
    EXPECT_EQ(debt.mid(85, 30), fx::text(codigo, 30));
    EXPECT_EQ(debt.mid(210, 8), u"-0000000"_s);
    EXPECT_EQ(debt.mid(252, 14), u"-0000000000000"_s);
    EXPECT_EQ(scalar(u"SELECT codigo_individualizacion FROM YQ_SUPER_B5_2"_s), codigo);
}

TEST_F(B5FileTest, TheVarFileWritesOnlyTheSelectedDebt) {
    // Nothing selected (the demo's own selection taken out): the variant has no type-2 record, the
    // rest as in the ordinary file.
    env.exec(u"DELETE FROM YQ_SUP_148_B5_FOLIOS"_s);
    auto out = write(true);
    ASSERT_TRUE(out.ok);
    EXPECT_TRUE(out.archivo.endsWith(u"_Var.TXT"_s));
    QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 5);
    EXPECT_TRUE(r[1].startsWith(u"3"_s));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM YQ_SUPER_B5_2"_s), u"0"_s);

    // The selection lists the note (foreign, no fund) and stores the user's tick for the date.
    circular1835::B1VarSelection seleccion(circular1835::b5::b5VarKind());
    circular1835::VarSelectionFilters f;
    f.cartera = u"VIDA01"_s;
    f.fechaCierre = form.fechaProceso;
    ASSERT_TRUE(seleccion.seleccionar(f, env.ui()));
    EXPECT_TRUE(
        env.ui().contains(u"No existe Seleccion de Activos a esta Fecha, se obtendrá la última existente"_s));
    ASSERT_EQ(seleccion.candidatos().size(), 1u);
    EXPECT_EQ(seleccion.candidatos()[0].folioInterno, u"90301"_s);
    seleccion.marcarTodo(true);
    seleccion.guardarMarcas(f.fechaCierre);
    EXPECT_EQ(scalar(u"SELECT Empresa || Transaccion || Folio_Interno || Item_Omd || Fecha_Cierre"
                     " FROM YQ_SUP_148_B5_FOLIOS"_s),
              u"CORDILLERACRF9030112026-01-30"_s);

    out = write(true);
    ASSERT_TRUE(out.ok);
    r = records(out.archivo);
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[1].toStdString(), kDebt.toStdString());
    // The ordinary file is written again under its own name.
    EXPECT_FALSE(write(false).archivo.endsWith(u"_Var.TXT"_s));
}

TEST(B5VarSelection, AFolioFileMarksFolioAndItemOfItsFirstEightCharacters) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"folios.txt"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("09030101 nota del tesoro\r\n");
    f.close();
    const int b1Marks = env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_148_FOLIOS"_s).toInt();
    std::vector<circular1835::VarMarkingError> errores;
    EXPECT_TRUE(circular1835::B1VarSelection::marcaAutomatica(path, u"CORDILLERA"_s,
                                                              core::EncodeDate(2026, 1, 30), errores,
                                                              env.ui(), circular1835::b5::b5VarKind()));
    EXPECT_TRUE(errores.empty());
    EXPECT_EQ(
        env.db()
            .scalar(u"SELECT Transaccion || Folio_Interno || '/' || Item_Omd FROM YQ_SUP_148_B5_FOLIOS"_s)
            .toString(),
        u"CRF90301/1"_s);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_148_FOLIOS"_s).toInt(), b1Marks);
}

TEST_F(B5FileTest, ADatabaseFailureHalfWayLeavesNoFileAndTheTablesAsTheyWere) {
    ASSERT_TRUE(write().ok);
    const QString path = write().archivo;
    QFile::remove(path);
    const test::TableSnapshot antes(
        env, {u"YQ_SUPER_B5_2"_s, u"YQ_SUPER_B5_3"_s, u"YQ_SUPER_B5_4"_s, u"YQ_SUPER_B5_5"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUPER_B5_5"_s, 1));
    EXPECT_FALSE(write().ok);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(test::TableSnapshot(
                  env, {u"YQ_SUPER_B5_2"_s, u"YQ_SUPER_B5_3"_s, u"YQ_SUPER_B5_4"_s, u"YQ_SUPER_B5_5"_s}),
              antes);
}

}  // namespace
