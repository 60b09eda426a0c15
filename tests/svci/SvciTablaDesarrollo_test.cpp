// The SVCI development tables: the coupons of the series held as the valuation engine builds them,
// each series once, the stop at a series the engine cannot load, a failure half way, and the one
// document of the company's rows.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "FakeSvciServer.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "mutual_runs/MutualErrorList.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"
#include "svci/SvciSend.h"
#include "svci/SvciTablaDesarrollo.h"
#include "valuation/entry/Valoriza_General.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::StockRfOutcome;

namespace {

const TDateTime kCierre = core::EncodeDate(2024, 6, 28);

class SvciTablaDesarrolloRun : public ::testing::Test {
  protected:
    SvciTablaDesarrolloRun() { test::startDemoUserSession(); }
    StockRfOutcome run() {
        return svci::runTablaDesarrollo(u"Tabla de Desarrollo SVCI "_s, {u"VIDA01"_s, false, kCierre},
                                        errores, progress);
    }
    QString value(const QString& sql) {
        core::Query q(env.db());
        q.exec(sql);
        return q.next() ? q.asString(0) : QString();
    }
    int count(const QString& where) {
        return value(u"SELECT COUNT(*) FROM YQ_SVCI_TABLA_DESARROLLO WHERE "_s + where).toInt();
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
};

}  // namespace

TEST_F(SvciTablaDesarrolloRun, StoresEachSeriesCouponsAsTheValuationEngineBuildsThem) {
    const StockRfOutcome out = run();
    ASSERT_EQ(out.fin, StockRfOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    // By hand: the 3% UF bond pays 100 * (sqrt(1.03) - 1) = 1.4889 each half year and its 100 at
    // the 20th coupon.
    EXPECT_EQ(count(u"NEMOTECNICO = 'BCU0300130'"_s), 20);
    EXPECT_NEAR(value(u"SELECT INTERES FROM YQ_SVCI_TABLA_DESARROLLO WHERE NEMOTECNICO = 'BCU0300130'"
                      u" AND NRO_CUPON = 7"_s)
                    .toDouble(),
                100 * (std::sqrt(1.03) - 1), 1e-4);
    EXPECT_EQ(value(u"SELECT AMORTIZACION || '/' || SALDO_INSOLUTO FROM YQ_SVCI_TABLA_DESARROLLO"
                    u" WHERE NEMOTECNICO = 'BCU0300130' AND NRO_CUPON = 20"_s),
              u"100/0"_s);

    // Every stored coupon is the engine's own, for every series reported.
    core::Query series(env.db());
    series.exec(
        u"SELECT DISTINCT NEMOTECNICO, EMISOR, INSTRUMENTO, SERIE FROM YQ_SVCI_TABLA_DESARROLLO"
        u" WHERE FECHA_PROCESO = '2024-06-28'"_s);
    int reportadas = 0;
    while (series.next()) {
        ++reportadas;
        const QString nem = series.asString(0), emisor = series.asString(1);
        QString modulo, mensaje;
        bool ok = false;
        TReg_descriptor des;
        Valoriza_General::Carga_RegDes(u"S"_s, nem, emisor, series.asString(2), series.asString(3), QString(),
                                       0, des, modulo, mensaje, ok);
        ASSERT_TRUE(ok) << mensaje.toStdString();
        core::Query fechasSerie(env.db());
        fechasSerie.prepare(
            u"SELECT Fecha_Emision, Fecha_Vencimiento FROM YQ_FIN_NEM_RFIJA WHERE Codigo_Nemotecnico = :n"_s);
        fechasSerie.bind(u":n"_s, nem);
        fechasSerie.exec();
        ASSERT_TRUE(fechasSerie.next());
        TRegistro_Fechas fechas;
        TArray_Mem_Desarr tabla;
        TDateTime vencimiento = fechasSerie.asDate(1);
        QString metodo;
        Valoriza_General::Carga_TabDesarr(u"S"_s, emisor, series.asString(2), series.asString(3), nem,
                                          QString(), 0, 0, fechasSerie.asDate(0), vencimiento, kCierre,
                                          QString(), true, tabla, des, fechas, metodo, TRegFormulaPAR{},
                                          modulo, mensaje, ok);
        ASSERT_TRUE(ok) << mensaje.toStdString();
        core::Query filas(env.db());
        filas.prepare(
            u"SELECT NRO_CUPON, FECHA_VCTO_CUPON, INTERES, AMORTIZACION, SALDO_INSOLUTO"
            u" FROM YQ_SVCI_TABLA_DESARROLLO WHERE NEMOTECNICO = :n ORDER BY NRO_CUPON"_s);
        filas.bind(u":n"_s, nem);
        filas.exec();
        int n = 0;
        while (filas.next()) {
            const TRegArrayMemDesarr& c = tabla[static_cast<std::size_t>(++n)];
            EXPECT_EQ(filas.asInt(0), n) << nem.toStdString();
            EXPECT_EQ(filas.asDate(1), c.Fecha_Vcto) << nem.toStdString() << " " << n;
            EXPECT_NEAR(filas.asDouble(2), c.Interes, 1e-9) << nem.toStdString() << " " << n;
            EXPECT_NEAR(filas.asDouble(3), c.Amortizacion, 1e-9) << nem.toStdString() << " " << n;
            EXPECT_NEAR(filas.asDouble(4), c.Saldo_Insoluto, 1e-9) << nem.toStdString() << " " << n;
        }
        EXPECT_EQ(n, tabla.lastCoupon) << nem.toStdString();
    }
    EXPECT_EQ(reportadas, out.leidos);
}

TEST_F(SvciTablaDesarrolloRun, ASeriesIsReportedOnceWhoeverReportedIt) {
    // Reported at an earlier closing by another company; and under its paying issuer.
    env.exec(
        u"INSERT INTO YQ_FIN_EMISOR_PAGO (CODIGO_IDENTIDAD, EMISOR_PAGADOR, CODIGO_INSTRUMENTO, FECHA_DESDE)"
        u" VALUES ('CMPC', 'BESTADO', '', '2000-01-01');"
        u"INSERT INTO YQ_SVCI_TABLA_DESARROLLO (Empresa, FECHA_PROCESO, EMISOR, INSTRUMENTO, SERIE, "
        u"NEMOTECNICO,"
        u" NRO_CUPON) VALUES ('OTRA', '2024-05-31', 'BESTADO', 'BB', 'D', 'BEST-D', 1),"
        u" ('OTRA', '2024-05-31', 'BESTADO', 'BE', 'H', 'BCMPC-H', 1)"_s);
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(count(u"NEMOTECNICO IN ('BEST-D', 'BCMPC-H') AND FECHA_PROCESO = '2024-06-28'"_s), 0);
    EXPECT_GT(count(u"NEMOTECNICO = 'BCU0300130'"_s), 0);

    // Not yet reported, the paying issuer's code and credential go with it.
    env.exec(u"DELETE FROM YQ_SVCI_TABLA_DESARROLLO WHERE Empresa = 'OTRA'"_s);
    env.ui().answerQuestion(true);
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado)
        << env.ui().lastMessage().title.toStdString() << env.ui().lastMessage().text.toStdString();
    EXPECT_GT(count(u"NEMOTECNICO = 'BCMPC-H'"_s), 0);
    EXPECT_EQ(count(u"NEMOTECNICO = 'BCMPC-H' AND (EMISOR <> 'BESTADO' OR RUT_DEL_EMISOR <> '97030000-7')"_s),
              0);
}

TEST_F(SvciTablaDesarrolloRun, ASeriesTheEngineCannotLoadStopsTheRunKeepingTheOnesBefore) {
    env.exec(u"DELETE FROM YQ_FIN_DESCRIPTOR WHERE Codigo_Emisor = 'CMPC'"_s);
    const StockRfOutcome out = run();
    EXPECT_EQ(out.fin, StockRfOutcome::Fin::Detenido);
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(count(u"NEMOTECNICO = 'BCMPC-H'"_s), 0);
    EXPECT_EQ(count(u"FECHA_PROCESO = '2024-06-28'"_s), out.insertados);  // what came before is stored
}

TEST_F(SvciTablaDesarrolloRun, AFailingInsertHalfWayLeavesTheTableAsItWas) {
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    env.ui().clear();
    const test::TableSnapshot before(env, {u"YQ_SVCI_TABLA_DESARROLLO"_s});
    test::inject(env, test::Fault::raise(u"YQ_SVCI_TABLA_DESARROLLO"_s, 25));
    env.ui().answerQuestion(true);
    EXPECT_EQ(run().fin, StockRfOutcome::Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SVCI_TABLA_DESARROLLO"_s}), before);
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
    EXPECT_EQ(errores.T_Paradox.at(0, u"Error"_s).asString(),
              u"Error al Insertar Registro en Tabla YQ_SVCI_TABLA_DESARROLLO"_s);
}

TEST_F(SvciTablaDesarrolloRun, AStopRequestDoesNotCutTheRunShort) {
    progress.cancel();
    const StockRfOutcome out = run();
    EXPECT_EQ(out.fin, StockRfOutcome::Fin::Terminado);
    EXPECT_GT(out.insertados, 0);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
}

TEST(SvciTablaDesarrolloSend, OneDocumentOfTheCompanysRows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    env.exec(
        u"INSERT INTO YQ_SVCI_TABLA_DESARROLLO (Empresa, FECHA_PROCESO, RUT_DEL_EMISOR, NEMOTECNICO_EQUIV, "
        u"NRO_CUPON,"
        u" FECHA_VCTO_CUPON, INTERES, AMORTIZACION, SALDO_INSOLUTO) VALUES"
        u" ('CORDILLERA', '2024-06-28', '97030000-7', 'BEST-D', 1, '2022-03-01', 1234.56789, 50000, 950000),"
        u" ('CORDILLERA', '2024-06-28', '97030000-7', 'BEST-D', 2, '2022-09-01', 0, 0, 0),"
        u" ('OTRA', '2024-06-28', '97030000-7', 'BEST-D', 1, '2022-03-01', 1, 1, 1)"_s);
    test::FakeSvciServer server;
    QTemporaryDir dir;
    struct Case {
        TDateTime fecha;
        const char* total;
        int detalles;
    };
    // A date without rows still sends its document.
    for (const Case& c : {Case{kCierre, "3", 2}, Case{core::EncodeDate(2024, 7, 31), "1", 0}}) {
        env.ui().clear();
        env.ui().answerQuestion(true);  // the earlier log is replaced
        env.ui().answerFileName(dir.filePath(u"t.XML"_s));
        const svci::SendInputs in{u"Tabla de Desarrollo SVCI "_s, c.fecha, dir.path(), server.address()};
        ASSERT_EQ(svci::sendDocuments(svci::tablaDesarrolloDataSet(), in), svci::SendEnd::Terminado)
            << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(env.ui().lastMessage().text, u"Archivo Generado ..."_s);
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Information);
        // No fund type: two underscores after the prefix, the closing as yyyymm.
        const QString periodo = core::ToQDate(c.fecha).toString(u"yyyyMM"_s);
        EXPECT_TRUE(QRegularExpression(u"/TABLADESARROLLO__"_s + periodo +
                                       u"_\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d\\.XML$"_s)
                        .match(test::proposedFileName(env))
                        .hasMatch())
            << test::proposedFileName(env).toStdString();
        const auto& request = server.requests.last();
        EXPECT_TRUE(request.head.startsWith("POST /svci/WsRecibeDesarrollo_v40.dll/soap/IWsDesarrollo "));
        const QString xml = test::soapRequest(request.body).valores[u"sXml"_s];
        EXPECT_TRUE(
            xml.contains(u"<TOTAL_REGISTRO>"_s + QString::fromLatin1(c.total) + u"</TOTAL_REGISTRO>"_s))
            << xml.toStdString();
        EXPECT_FALSE(xml.contains(u"TIPO_FONDO"_s));
        EXPECT_EQ(xml.count(u"<Detalle>"_s), c.detalles);
        QFile log(dir.filePath(u"Respuesta_Web_Service_TablaDesarrollo.txt"_s));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_EQ(log.readAll(),
                  "RESPUESTA  Recibido " + QByteArray::number(server.requests.size()) + " \r\n \r\n");
        if (c.detalles > 0) {
            // Four decimals at most, no separators.
            EXPECT_TRUE(xml.contains(u"<INTERES>1234.5679</INTERES>"_s));
            EXPECT_TRUE(xml.contains(u"<AMORTIZACION>50000</AMORTIZACION>"_s));
            EXPECT_TRUE(xml.contains(u"<FECHA_VCTO_CUPON>2022-03-01</FECHA_VCTO_CUPON>"_s));
            EXPECT_TRUE(xml.contains(u"<NRO_CUPON>2</NRO_CUPON>"_s));
        }
    }
}

TEST_F(SvciTablaDesarrolloRun, APortfolioAndADateAreAskedForBeforeAnythingIsRead) {
    struct Case {
        QString cartera;
        TDateTime fecha;
        QString mensaje;
        mutual_runs::StockRfControl foco;
    };
    const Case cases[] = {
        {u"  "_s, kCierre, u"Debe Seleccionar una Cartera Válida"_s, mutual_runs::StockRfControl::Cartera},
        {u"VIDA01"_s, core::kNullDate, u"Debe Seleccionar Fecha de Cierre Válida"_s,
         mutual_runs::StockRfControl::FechaCierre},
    };
    for (const Case& c : cases) {
        env.ui().clear();
        const StockRfOutcome out = svci::runTablaDesarrollo(u"Tabla de Desarrollo SVCI "_s,
                                                            {c.cartera, false, c.fecha}, errores, progress);
        EXPECT_EQ(out.fin, StockRfOutcome::Fin::Detenido);
        EXPECT_EQ(out.foco, c.foco);
        EXPECT_EQ(env.ui().lastMessage().text, c.mensaje);
        EXPECT_EQ(env.ui().lastMessage().title, u"Tabla de Desarrollo SVCI "_s);
        EXPECT_EQ(count(u"FECHA_PROCESO = '2024-06-28'"_s), 0);
    }
}
