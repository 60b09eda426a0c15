// The SVCI foreign fixed-income stock: its run over the demo closing, its replacement and its
// failure half way, and its documents sent to the foreign stock service.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "FakeSvciServer.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/PinnedOutput.h"
#include "mutual_runs/StockRfDemo.h"
#include "session/DM_Global_Var.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"
#include "svci/SvciSend.h"
#include "svci/SvciStockRfInt.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::StockRfOutcome;

namespace {

// The demo closing with the purchases' market code translated, so every holding can be reported.
class SvciStockRfIntRun : public ::testing::Test {
  protected:
    SvciStockRfIntRun() {
        test::startDemoUserSession();
        env.exec(
            u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
            u"Fecha_Hasta,"
            u" Codigo_Equiv) VALUES ('SVS-1835', 'MOTIVO', 'BCS', '2000-01-01', NULL, 'N')"_s);
    }
    StockRfOutcome run() {
        return svci::runStockRfInt(u"SVCI"_s, test::demoStockRfInputs(), errores, progress);
    }
    QString value(const QString& sql) {
        core::Query q(env.db());
        q.exec(sql);
        return q.next() ? q.asString(0) : QString();
    }
    int count(const QString& where) {
        return value(u"SELECT COUNT(*) FROM YQ_SVCI_STOCK_RF_INT WHERE "_s + where).toInt();
    }
    QString column(const QString& col, const QString& folio) {
        return value(u"SELECT "_s + col + u" FROM YQ_SVCI_STOCK_RF_INT WHERE Folio_interno = '"_s + folio +
                     u"' AND Item_OMD = 1"_s);
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
};

}  // namespace

TEST_F(SvciStockRfIntRun, ReportsEachHoldingWithTheSupervisorsAttributes) {
    // A hedge datum, a holding without rating, an issuer country without rating.
    env.exec(
        u"UPDATE YQ_TRA_OMD_DATADI_UNI SET Valor = 'FWV' WHERE Folio_Interno = '1001' AND Tipo_Dato = "
        u"'TIPOCOB';"
        u"UPDATE YQ_RES_MERCADO SET Clasif_Riesgo = '' WHERE Folio_Interno = '8502' AND Fecha_Cierre = "
        u"'2024-06-28';"
        u"UPDATE YQ_SYS_PAIS SET CLASIF_RIESGO = '' WHERE Cod_Pais = 'CL'"_s);
    const StockRfOutcome out = run();
    ASSERT_EQ(out.fin, StockRfOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    EXPECT_EQ(out.insertados, out.leidos)
        << errores.T_Paradox.at(0, u"Modulo_Error"_s).asString().toStdString();
    EXPECT_EQ(count(u"Cartera <> 'VIDA01' OR TIPO_FONDO <> 'A'"_s), 0);
    // Stored in thousands: the valuation's final amount divided by 1000.
    const double final1001 =
        value(
            u"SELECT Valor_Final_SVS_MC FROM YQ_RES_MERCADO WHERE Fecha_Cierre = '2024-06-28'"
            u" AND Folio_Interno = '1001' AND Item_Omd = 1"_s)
            .toDouble();
    EXPECT_DOUBLE_EQ(column(u"VALOR_FINAL"_s, u"1001"_s).toDouble(), final1001 / 1000);
    EXPECT_EQ(column(u"COBERTURA"_s, u"1001"_s), u"SFWV"_s);
    EXPECT_EQ(column(u"CLASIF_RIESGO"_s, u"8502"_s), u"S/C"_s);
    EXPECT_EQ(count(u"CLASIF_RIESGO_PAIS <> ''"_s), 0);
    EXPECT_EQ(column(u"TRATAMIENTO"_s, u"1001"_s), u"CC"_s);  // a series
    EXPECT_EQ(column(u"CUSTODIO"_s, u"1001"_s), u"DCV"_s);
    EXPECT_EQ(column(u"REGULADOR"_s, u"1001"_s), u"S/Registro"_s);
}

// Every column and the error list, on the demo closing and with the problems the run lists.
TEST_F(SvciStockRfIntRun, TheRunKeepsItsWholeOutput) {
    const auto pin = [&] {
        errores.clear();
        EXPECT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
        return u"[YQ_SVCI_STOCK_RF_INT]\n"_s +
               test::pinnedRows(env,
                                u"SELECT * FROM YQ_SVCI_STOCK_RF_INT ORDER BY Folio_interno, Item_OMD"_s) +
               u"\n[errores]\n"_s + test::pinnedRows(errores.T_Paradox) + u"\n"_s;
    };
    env.exec(
        u"UPDATE YQ_TRA_OMD_DATADI_UNI SET Valor = 'FWV' WHERE Folio_Interno = '1001' AND Tipo_Dato = "
        u"'TIPOCOB'"_s);
    QString texto = pin();
    env.ui().answerQuestion(true);
    env.exec(
        u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SUSESO' AND Codigo_Objeto = 'MONEDA'"
        u" AND Codigo_Sistema = 'UF';"
        u"UPDATE YQ_SYS_IDENTIDAD SET Credencial = '' WHERE Codigo_Identidad = 'BESTADO';"
        u"UPDATE YQ_RES_MERCADO SET Clasif_Riesgo = '' WHERE Folio_Interno = '8502';"
        u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SVS-1835' AND Codigo_Objeto = 'MOTIVO'"_s);
    texto += pin();
    test::expectPinned(texto, u"tests/svci/data/StockRfInt.txt"_s);
}

TEST_F(SvciStockRfIntRun, TheListedInstrumentsAloneAreSelected) {
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSESO', 'INSTEXT', 'BCU')"_s);
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    EXPECT_GT(count(u"TIPO_INSTRUMENTO = 'BCU'"_s), 0);
    EXPECT_EQ(count(u"TIPO_INSTRUMENTO <> 'BCU'"_s), 0);
}

TEST_F(SvciStockRfIntRun, ReplacingTheDateDropsEveryPortfolioOfTheCompany) {
    env.exec(
        u"INSERT INTO YQ_SVCI_STOCK_RF_INT (Empresa, Cartera, FECHA_PROCESO, TIPO_FONDO, Folio_interno, "
        u"Item_OMD)"
        u" VALUES ('CORDILLERA', 'PATRIM01', '2024-06-28', 'B', '9', 1),"
        u" ('OTRA', 'PATRIM01', '2024-06-28', 'B', '9', 1)"_s);
    env.ui().answerQuestion(false);
    EXPECT_EQ(run().fin, StockRfOutcome::Fin::Detenido);
    EXPECT_EQ(env.ui().messages().last().text, u"Generación de Archivo Ya Existe, Reemplaza"_s);
    EXPECT_EQ(count(u"1 = 1"_s), 2);
    env.ui().answerQuestion(true);
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    EXPECT_EQ(count(u"Cartera = 'PATRIM01' AND Empresa = 'CORDILLERA'"_s), 0);
    EXPECT_EQ(count(u"Empresa = 'OTRA'"_s), 1);  // another company's rows stay
}

// A UF removed between two runs of the session counts in the second, though an earlier valuation
// left the conversions reading through their value cache: the UF holding has no value and is left out.
TEST_F(SvciStockRfIntRun, ARerunTakesTheExchangeValuesAsTheyAreNow) {
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    ASSERT_EQ(count(u"Folio_interno = '1001'"_s), 1);
    env.exec(u"DELETE FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'UF' AND Fecha_Paridad = '2024-06-28'"_s);
    env.ui().answerQuestion(true);
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    EXPECT_EQ(count(u"Folio_interno = '1001'"_s), 0);
}

TEST_F(SvciStockRfIntRun, AFailingInsertHalfWayLeavesTheTableAsItWas) {
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    env.ui().clear();
    const test::TableSnapshot before(env, {u"YQ_SVCI_STOCK_RF_INT"_s});
    test::inject(env, test::Fault::raise(u"YQ_SVCI_STOCK_RF_INT"_s, 2));
    env.ui().answerQuestion(true);
    EXPECT_EQ(run().fin, StockRfOutcome::Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SVCI_STOCK_RF_INT"_s}), before);
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
    EXPECT_EQ(errores.T_Paradox.at(0, u"Error"_s).asString(),
              u"Error al Insertar Registro en Tabla YQ_SVCI_STOCK_RF_INT"_s);
}

TEST(SvciStockRfIntSend, OneDocumentPerFundTypeToTheForeignStockService) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    env.exec(
        u"INSERT INTO YQ_SVCI_STOCK_RF_INT (Empresa, Cartera, FECHA_PROCESO, TIPO_FONDO, Folio_interno, "
        u"Item_OMD,"
        u" VALOR_FINAL, TASA_DE_INTERES) VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'A', '1', 1, 12345.6789, 3.25)"_s);
    test::FakeSvciServer server;
    QTemporaryDir dir;
    env.ui().answerFileName(dir.filePath(u"a.XML"_s));
    svci::SendInputs in{u"SVCI"_s, core::EncodeDate(2024, 6, 28), dir.path(), server.address()};
    in.carteras = {u"VIDA01"_s};
    ASSERT_EQ(svci::sendDocuments(svci::stockRfIntDataSet(), in), svci::SendEnd::Terminado)
        << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivos Generados ..."_s);
    // The proposed name: prefix, fund type, the closing as yyyy-mm and the server's moment.
    const QString propuesto = test::proposedFileName(env);
    EXPECT_TRUE(
        QRegularExpression(u"/STOCKRFINT_A_2024-06_\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d\\.XML$"_s)
            .match(propuesto)
            .hasMatch())
        << propuesto.toStdString();
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(server.requests[0].head.startsWith(
        "POST /svci/WsRecibeStockRfExtranjera_v40.dll/soap/IWsStockRfExtranjera "));
    const QString xml = test::soapRequest(server.requests[0].body).valores[u"sXml"_s];
    EXPECT_TRUE(xml.contains(u"<VALOR_FINAL>12346</VALOR_FINAL>"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<TASA_DE_INTERES>3.25</TASA_DE_INTERES>"_s));
    QFile log(dir.filePath(u"Web_Service_StockInt_RF.txt"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("TIPO FONDO  A \r\nRecibido 1 \r\n \r\n"));
}
