// The SUSESO fixed-income movements of a period over a bond bought, sold and drawn in the tests'
// own portfolio: which closing results give which rows, the sale's folios, the run's counter of the
// movement's own folio, the row problems, how a rerun and a database failure leave the table, and
// the file read back.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "mutual_runs/DetalleRfRows.h"
#include "mutual_runs/DetalleRfRun.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/MutualPositionsFixture.h"
#include "mutual_runs/PinnedOutput.h"
#include "mutuals_suseso/SusesoStockRfFile.h"
#include "mutuals_suseso/TFrmSuseso_DetalleRF.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::MutualRunOutcome;
using mutual_runs::SusDetalleRfRow;

namespace {

const QString kCaptionRf = u"Detalle RF( Vctos y Ventas )"_s;
const TDateTime kInicialRf = core::EncodeDate(2024, 6, 1);
const TDateTime kFinalRf = core::EncodeDate(2024, 6, 28);

void execRf(test::TestEnv& env, const QString& sql) {
    core::Query q(env.db());
    q.exec(sql);
}

// Rows of the final date by type and folio of the movement's own operation.
std::map<QString, SusDetalleRfRow> detalleRows(test::TestEnv& env) {
    core::WorkTableReader reader(env.db(),
                                 u"SELECT "_s + core::selectColumns(SusDetalleRfRow::table()) +
                                     u" FROM YQ_SUS_DETALLE_RF WHERE FECHA_PROCESO = '2024-06-28'"_s);
    std::map<QString, SusDetalleRfRow> rows;
    while (reader.next()) {
        SusDetalleRfRow r;
        reader.read(r);
        rows[r.TIPO_OPERACION.str() + u"/"_s + r.FOLIO_INTERNO.str() + u"/"_s +
             QString::number(r.VALOR_NOMINAL)] = r;
    }
    return rows;
}

class SusesoDetalleRf : public ::testing::Test {
  protected:
    SusesoDetalleRf() {
        test::startDemoUserSession();
        // A bond of MUT3 bought on 3 June, 400 sold on 10 June and 100 drawn on 12 June; the
        // closing results of the period give them, one of May is out of it.
        test::buyBond(env, u"92401"_s, 1000, core::EncodeDate(2024, 6, 3));
        test::sellBond(env, u"92402"_s, u"92401"_s, 400, core::EncodeDate(2024, 6, 10));
        test::sellBond(env, u"92403"_s, u"92401"_s, 100, core::EncodeDate(2024, 6, 12), u"SORTEOS"_s);
        execRf(
            env,
            u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde,"
            " Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'TIPOFONDO', 'MUT3', '2000-01-01', NULL, 'C')"_s);
        execRf(
            env,
            u"INSERT INTO YQ_RES_COMPRAS (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno,"
            " Item_Omd, Valor_Nominal) VALUES ('2024-06-28', 'CORDILLERA', 'MUT3', 'CRF', '92401', 1, 1000)"_s);
        execRf(
            env,
            u"INSERT INTO YQ_RES_VENTAS (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno,"
            " Item_Omd, Valor_Nominal, Monto_MN) VALUES ('2024-06-28', 'CORDILLERA', 'MUT3', 'VRF', '92402',"
            " 1, -400, 15200000), ('2024-06-28', 'CORDILLERA', 'MUT3', 'VRF', '92403', 1, -100, 3800000),"
            " ('2024-05-31', 'CORDILLERA', 'MUT3', 'VRF', '92402', 1, -999, 1)"_s);
    }
    MutualRunOutcome run(core::Progress& progress) {
        mutual_runs::MutualPeriodInputs in;
        in.cartera = test::kMutualPortfolio;
        in.fechaInicial = kInicialRf;
        in.fechaFinal = kFinalRf;
        return mutual_runs::runDetalleRf(kCaptionRf, in, errores, progress);
    }
    MutualRunOutcome run() { return run(progress); }
    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
};

}  // namespace

TEST_F(SusesoDetalleRf, EachMovementOfThePeriodIsReportedInTheSupervisorsCodes) {
    execRf(
        env,
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('SUSESO', 'FOLIOORIG')"_s);
    const MutualRunOutcome out = run();
    ASSERT_EQ(out.fin, MutualRunOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(errores.empty());
    const auto rows = detalleRows(env);
    ASSERT_EQ(rows.size(), 3u);
    // The purchase, valued again at its operation date; its operation amount is the item's.
    const SusDetalleRfRow& compra = rows.at(u"OC/92401/1000"_s);
    EXPECT_EQ(compra.TIPO_FONDO.str(), u"C"_s);
    EXPECT_EQ(compra.INSTRUMENTO.str(), u"BCU"_s);
    EXPECT_EQ(compra.MONEDA_INSTRUM.str(), u"UF"_s);
    EXPECT_EQ(compra.RELACIONADO.str(), u"NR"_s);
    EXPECT_EQ(compra.PROHIBICION.str(), u"N"_s);
    EXPECT_DOUBLE_EQ(compra.VALOR_OPERACION_MC, 1000 * 37000.0);
    EXPECT_GT(compra.VALOR_PRESENTE_MC, 0);
    EXPECT_NE(compra.VALOR_PRESENTE_MC, compra.VALOR_OPERACION_MC);
    EXPECT_EQ(compra.FECHA_OPERACION, core::EncodeDate(2024, 6, 3));
    EXPECT_DOUBLE_EQ(compra.PORC_VALOR_PAR, 98.76);
    EXPECT_DOUBLE_EQ(compra.TIR_COMPRA, 2.35);
    EXPECT_FALSE(compra.RUT_EMISOR.str().isEmpty());
    // The sale and the drawing name the purchase they sell, their nominal without its sign, the
    // amount collected; a motive "SORTEOS" makes a drawing.
    const SusDetalleRfRow& venta = rows.at(u"OV/92401/400"_s);
    EXPECT_DOUBLE_EQ(venta.ITEM_OMD, 1);
    EXPECT_DOUBLE_EQ(venta.VALOR_PRESENTE_MC, 15200000);
    EXPECT_DOUBLE_EQ(venta.VALOR_OPERACION_MC, 400 * 38000.0);
    EXPECT_EQ(venta.FECHA_OPERACION, core::EncodeDate(2024, 6, 10));
    ASSERT_TRUE(rows.count(u"OS/92401/100"_s));
    // Each row's own folio followed by the run's counter, in the order the rows were written.
    QStringList origen;
    for (const auto& [clave, r] : rows)
        origen << r.FOLIO_INTERNO_ORIG.str();
    origen.sort();
    EXPECT_EQ(origen, (QStringList{u"924011"_s, u"924022"_s, u"924033"_s}));
}

TEST_F(SusesoDetalleRf, TheRunKeepsItsWholeOutput) {
    execRf(
        env,
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('SUSESO', 'FOLIOORIG')"_s);
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    test::expectPinned(
        test::pinnedRows(env,
                         u"SELECT * FROM YQ_SUS_DETALLE_RF ORDER BY FOLIO_INTERNO, TIPO_OPERACION,"
                         " VALOR_NOMINAL"_s) +
            u"\n[errores]\n"_s + test::pinnedRows(errores.T_Paradox),
        u"tests/mutuals_suseso/data/DetalleRf.txt"_s);
}

TEST(SusesoDetalleRfRules, TheOwnFolioAndItsCounterAreCutToTenCharacters) {
    EXPECT_EQ(mutual_runs::folioOrigen(u"4512"_s, 1), u"45121"_s);
    EXPECT_EQ(mutual_runs::folioOrigen(u"4512"_s, 3), u"45123"_s);
    EXPECT_EQ(mutual_runs::folioOrigen(u"1234567890"_s, 7), u"1234567890"_s);
    EXPECT_EQ(mutual_runs::folioOrigen(u"123456789"_s, 12), u"1234567891"_s);
}

TEST_F(SusesoDetalleRf, ARerunReplacesTheWholeDateAndAnEmptyOneStillDeletesIt) {
    execRf(env,
           u"INSERT INTO YQ_SUS_DETALLE_RF (EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_INTERNO) VALUES"
           " ('OTRA', 'X1', '2024-06-28', '1'), ('OTRA', 'X1', '2024-05-31', '2')"_s);
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado);
    const auto rows = detalleRows(env);
    EXPECT_EQ(rows.size(), 3u);
    for (const auto& [clave, r] : rows)
        EXPECT_EQ(r.EMPRESA.str(), u"CORDILLERA"_s) << clave.toStdString();

    execRf(env, u"DELETE FROM YQ_RES_COMPRAS"_s);
    execRf(env, u"DELETE FROM YQ_RES_VENTAS"_s);
    EXPECT_EQ(run().fin, MutualRunOutcome::Fin::Detenido);
    EXPECT_EQ(env.ui().lastMessage().text, u"No Existe Información para datos Ingresados"_s);
    EXPECT_TRUE(detalleRows(env).empty());
    core::Query q(env.db());
    q.exec(u"SELECT COUNT(*) FROM YQ_SUS_DETALLE_RF WHERE FECHA_PROCESO = '2024-05-31'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 1);
}

TEST_F(SusesoDetalleRf, RowProblemsAreListedAndADatabaseFailureKeepsTheEarlierRows) {
    // Without the portfolio's fund type every row is listed and none written.
    execRf(env,
           u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'TIPOFONDO' AND Codigo_Sistema = 'MUT3'"_s);
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado);
    EXPECT_TRUE(detalleRows(env).empty());
    int filas = 0;
    for (int r : errores.T_Paradox.rows()) {
        ++filas;
        EXPECT_EQ(
            errores.T_Paradox.at(r, u"Modulo_Error"_s).asString(),
            u" Codigo Equivalencia (SUSESO):  : No existe Código de Equivalencia Para Cartera ;MUT3 Codigo "
            u"Proceso (TIPOFONDO)"_s);
    }
    EXPECT_EQ(filas, 3);

    execRf(env,
           u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde,"
           " Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'TIPOFONDO', 'MUT3', '2000-01-01', NULL, 'C')"_s);
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado);
    const test::TableSnapshot before(env, {u"YQ_SUS_DETALLE_RF"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUS_DETALLE_RF"_s, 2));
    env.ui().clear();
    EXPECT_EQ(run().fin, MutualRunOutcome::Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUS_DETALLE_RF"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
}

TEST_F(SusesoDetalleRf, TheFileIsNamedByTheFinalDateAndHoldsItsRows) {
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado);
    QTemporaryDir dir;
    const QString ruta = mutuals_suseso::writeSusesoStockFile(mutuals_suseso::SusesoStock::DetalleRentaFija,
                                                              dir.path(), kFinalRf);
    EXPECT_TRUE(ruta.endsWith(u"SUSDETRF240628.TXT"_s));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromLatin1(f.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 4);
    EXPECT_TRUE(
        lineas.at(0).startsWith(u"TIPO_FONDO;FOLIO_INTERNO;ITEM_OMD;FECHA_OPERACION;TIPO_OPERACION"_s));
    EXPECT_TRUE(lineas.at(0).endsWith(u"TASA_BASE"_s)) << lineas.at(0).toStdString();
    EXPECT_FALSE(lineas.at(1).endsWith(u";"_s));
    // Ordered by fund type, folio, item and operation date: the purchase, then the sale and the
    // drawing of 10 and 12 June; dates as YYYY-MM-DD.
    EXPECT_TRUE(lineas.at(1).contains(u";2024-06-03;OC;"_s)) << lineas.at(1).toStdString();
    EXPECT_TRUE(lineas.at(2).contains(u";2024-06-10;OV;"_s)) << lineas.at(2).toStdString();
    EXPECT_TRUE(lineas.at(3).contains(u";2024-06-12;OS;"_s)) << lineas.at(3).toStdString();
}

TEST_F(SusesoDetalleRf, AMaturedDepositWithoutDescriptorReportsItsMaturityAsBothDates) {
    // A 17-day deposit of MUT3 in initial-amount nominals, matured on 20 June.
    test::insertOperation(env, u"CRF"_s, u"92404"_s, core::EncodeDate(2024, 6, 3));
    execRf(
        env,
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
        " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento,"
        " Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM,"
        " Porcen_Valor_PAR) VALUES ('CORDILLERA', 'CRF', '92404', 1, 'MUT3', 'FNBES-200624', 'U', 'BESTADO',"
        " 'DPF', 'FNBES-200624', 'CLP', '2024-06-03', '2024-06-20', 5000000, 6.0, 6.0, 'F', 5000000,"
        " 5000000, 100)"_s);
    execRf(env, u"DELETE FROM YQ_RES_COMPRAS"_s);
    execRf(env, u"DELETE FROM YQ_RES_VENTAS"_s);
    execRf(
        env,
        u"INSERT INTO YQ_RES_VCTOS_AC (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " Monto_UM, Monto_MN, Nemotecnico) VALUES ('2024-06-28', 'CORDILLERA', 'MUT3', 'CRF', '92404', 1,"
        " 5014000, 5014000, 'FNBES-200624')"_s);
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado);
    EXPECT_TRUE(errores.empty()) << errores.T_Paradox.recordCount();
    const auto rows = detalleRows(env);
    ASSERT_EQ(rows.size(), 1u);
    const SusDetalleRfRow& r = rows.begin()->second;
    EXPECT_EQ(r.TIPO_OPERACION.str(), u"OF"_s);
    EXPECT_EQ(r.CON_DESCRIPTOR.str(), u"U"_s);
    EXPECT_EQ(r.FECHA_OPERACION, core::EncodeDate(2024, 6, 20));
    EXPECT_EQ(r.FECHA_PAGO, core::EncodeDate(2024, 6, 20));
    // The deposit code by its term: 17 days is short.
    EXPECT_EQ(r.INSTRUMENTO.str(), u"DPC"_s);
    EXPECT_DOUBLE_EQ(r.VALOR_NOMINAL, 5014000);
    EXPECT_DOUBLE_EQ(r.VALOR_PRESENTE_MC, 5014000);
    EXPECT_DOUBLE_EQ(r.VALOR_OPERACION_MC, 5014000);
}

TEST(SusesoDetalleRfWindow, TheDemoPeriodRunsAndItsOutputsAreEnabledAfterwards) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    mutuals_suseso::TFrmSuseso_DetalleRF form;
    EXPECT_EQ(form.EdFecha_Inicial->text(), u"01/05/2024"_s);
    EXPECT_EQ(form.EdFecha_Calculo->text(), u"31/05/2024"_s);
    EXPECT_FALSE(form.BtnGenera->isEnabled());
    session::DialogScript script;
    script.then([](QDialog& d) { d.reject(); });  // the error report, should the demo give one
    session::reg::click(form, u"BTN_Calculo"_s);
    EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado..."_s));
    core::Query q(env.db());
    q.exec(u"SELECT TIPO_OPERACION, INSTRUMENTO FROM YQ_SUS_DETALLE_RF WHERE FECHA_PROCESO = '2024-05-31'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), u"OC"_s);
    EXPECT_EQ(q.asString(1), u"LEA"_s);
    EXPECT_TRUE(form.BtnGenera->isEnabled());
    EXPECT_TRUE(form.BtnExcel->isEnabled());
    // The initial date is required.
    form.EdFecha_Inicial->clear();
    session::reg::click(form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Fecha Inicial Válida"_s);
}

TEST_F(SusesoDetalleRf, TheCustomerKovaReportsADepositInInitialAmountNominalsAtWhatItPays) {
    execRf(env, u"DELETE FROM YQ_RES_COMPRAS"_s);
    execRf(env, u"DELETE FROM YQ_RES_VENTAS"_s);
    // The same 17-day deposit at 6 % in initial-amount nominals, bought by each company.
    for (const char* empresa : {"KOVA", "CORDILLERA"}) {
        const QString e = QString::fromLatin1(empresa);
        execRf(
            env,
            u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera,"
            " Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago) VALUES ('%1', 'CRF', '92405', '2024-06-03',"
            " 'MUT3', 'CLP', 'P-92405', '2024-06-03')"_s.arg(e));
        execRf(
            env,
            u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera,"
            " Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision,"
            " Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, "
            "Valor_Invertido_MC,"
            " Valor_Invertido_UM, Porcen_Valor_PAR) VALUES ('%1', 'CRF', '92405', 1, 'MUT3', 'FNBES-200624',"
            " 'U', 'BESTADO', 'DPF', 'FNBES-200624', 'CLP', '2024-06-03', '2024-06-20', 1000000, 6.0, 6.0,"
            " 'I', 1000000, 1000000, 100)"_s.arg(e));
        execRf(
            env,
            u"INSERT INTO YQ_RES_COMPRAS (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno,"
            " Item_Omd, Valor_Nominal) VALUES ('2024-06-28', '%1', 'MUT3', 'CRF', '92405', 1, 1000000)"_s.arg(
                e));
    }
    std::map<QString, double> nominal;
    for (const char* empresa : {"KOVA", "CORDILLERA"}) {
        DM_Variables_Menu().sEmpresa_Usuario = QString::fromLatin1(empresa);
        ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado) << empresa;
        const auto rows = detalleRows(env);
        ASSERT_EQ(rows.size(), 1u) << empresa;
        EXPECT_EQ(rows.begin()->second.CON_DESCRIPTOR.str(), u"U"_s);
        nominal[QString::fromLatin1(empresa)] = rows.begin()->second.VALOR_NOMINAL;
    }
    EXPECT_DOUBLE_EQ(nominal.at(u"CORDILLERA"_s), 1000000);
    // KOVA's is the nominal times what its coupon pays per 100: the deposit at 6 % compounded
    // yearly over 17 of 365 days.
    EXPECT_NEAR(nominal.at(u"KOVA"_s), 1000000 * std::pow(1.06, 17.0 / 365), 0.01);
}
