// The SVCI fixed-income descriptors: each ticker held reported once in the supervisor's codes, the
// rows refused with their reason, a failure half way and a stop, the one document of every
// company's rows, and the window's outputs after a calculation.

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "FakeSvciServer.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "mutual_runs/MutualErrorList.h"
#include "session/DM_Comun.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"
#include "svci/SvciDescriptorRf.h"
#include "svci/SvciSend.h"
#include "svci/TFrmDescriptorRf.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::StockRfOutcome;

namespace {

const TDateTime kDescriptorCierre = core::EncodeDate(2024, 6, 28);

// Stops the run once it has stored its first row.
class StopAfterFirstDescriptor : public core::NullProgress {
  public:
    bool cancelled() const override { return record() >= 1; }
};

class SvciDescriptorRun : public ::testing::Test {
  protected:
    SvciDescriptorRun() { test::startDemoUserSession(); }
    StockRfOutcome run(core::Progress& p) {
        mutual_runs::StockRfInputs in;
        in.cartera = u"VIDA01"_s;
        in.fechaCierre = kDescriptorCierre;
        in.custodiable = u"Custodiable 1"_s;
        in.excepcion = u"Excepcion 2"_s;
        in.noCustodiable = u"No Custodiable 3"_s;
        return svci::runDescriptorRf(u"Descriptores SVCI "_s, in, errores, p);
    }
    StockRfOutcome run() { return run(progress); }
    QString value(const QString& sql) {
        core::Query q(env.db());
        q.exec(sql);
        return q.next() ? q.asString(0) : QString();
    }
    // The tickers stored at the closing, in order.
    QString tickers() {
        return value(
            u"SELECT GROUP_CONCAT(CODIGO_NEMOTECNICO, ' ') FROM (SELECT CODIGO_NEMOTECNICO FROM "
            u"YQ_SVCI_DESCRIPTOR"
            u" WHERE FECHA_PROCESO = '2024-06-28' ORDER BY CODIGO_NEMOTECNICO)"_s);
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
};

}  // namespace

TEST_F(SvciDescriptorRun, StoresEachTickerHeldWithItsSeriesTermsInTheSupervisorsCodes) {
    const StockRfOutcome out = run();
    ASSERT_EQ(out.fin, StockRfOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    EXPECT_TRUE(errores.empty());
    // The pact purchase of BCU0300130 is left out; its outright purchase reports the ticker. The
    // mortgage bills and the lease have no descriptor.
    EXPECT_EQ(tickers(), u"AL65150330 BCMPC-H BCU0300130 BEST-D BEST-F"_s);
    struct Case {
        const char* nemotecnico;
        const char* fila;  // issuer | credential | instrument code | treatment | flows | months
    };
    // From the demo's descriptors: "TIR" discounts over the 365 days of the empty code and is a
    // compound rate; the recognition bond has no series ("SC") and one flow at maturity.
    for (const Case& c : {Case{"BCU0300130", "BCENTRAL|97029000-1|BCU|CC|20|6|365|C|UF|3"},
                          Case{"BCMPC-H", "CMPC|90222000-3|BE|CC|20|6|365|C|UF|2.2"},
                          Case{"BEST-F", "BESTADO|97030000-7|BB|CC|6|6|365|C|CLP|0.5"},
                          Case{"AL65150330", "IPS|61979440-0|BR|SC|1|0|365|C|UF|4"}}) {
        EXPECT_EQ(value(u"SELECT EMISOR || '|' || RUT_DEL_EMISOR || '|' || INSTRUMENTO_EQUIV || '|' ||"
                        u" TRATAMIENTO || '|' || NRO_FLUJOS || '|' || MESES_ENTRE_VENCIMIENTO || '|' ||"
                        u" DIAS_REF_TASA_DCTO || '|' || TIPO_INTERES || '|' || UNIDAD_MONETARIA || '|' ||"
                        u" TASA_EMISION FROM YQ_SVCI_DESCRIPTOR WHERE CODIGO_NEMOTECNICO = '"_s +
                        QLatin1String(c.nemotecnico) + u"'"_s),
                  QLatin1String(c.fila))
            << c.nemotecnico;
    }
    // The custody choices are kept for the stock windows.
    QString custodia;
    DM_Comun().Busca_param_proceso(u"SUSESORF"_s, u"CUSTODIA3"_s, custodia);
    EXPECT_EQ(custodia.trimmed(), u"No Custodiable 3"_s);
}

TEST_F(SvciDescriptorRun, ATickerIsReportedOnceAndOnlyWhileInForceAndListed) {
    struct Case {
        const char* caso;
        const char* preparar;
        const char* deshacer;
        const char* esperado;
    };
    const char* const vencimientoF =
        "UPDATE YQ_FIN_NEM_RFIJA SET Fecha_Vencimiento = '2026-03-01' WHERE Codigo_Nemotecnico = 'BEST-F'";
    const Case cases[] = {
        // Reported by another company at an earlier closing; a later one does not count.
        {"reported before",
         "INSERT INTO YQ_SVCI_DESCRIPTOR (Empresa, FECHA_PROCESO, CODIGO_NEMOTECNICO) VALUES"
         " ('OTRA', '2024-05-31', 'BEST-D'), ('OTRA', '2024-07-31', 'BEST-F')",
         "DELETE FROM YQ_SVCI_DESCRIPTOR WHERE Empresa = 'OTRA'", "AL65150330 BCMPC-H BCU0300130 BEST-F"},
        {"matured the day before",
         "UPDATE YQ_FIN_NEM_RFIJA SET Fecha_Vencimiento = '2024-06-27' WHERE Codigo_Nemotecnico = 'BEST-F'",
         vencimientoF, "AL65150330 BCMPC-H BCU0300130 BEST-D"},
        {"maturing at the closing",
         "UPDATE YQ_FIN_NEM_RFIJA SET Fecha_Vencimiento = '2024-06-28' WHERE Codigo_Nemotecnico = 'BEST-F'",
         vencimientoF, "AL65150330 BCMPC-H BCU0300130 BEST-D BEST-F"},
        {"instruments listed",
         "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSESO', 'INSTEXT', 'BB'),"
         " ('SUSESO', 'INSTEXT', 'BR')",
         "DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Parametro = 'INSTEXT'", "AL65150330 BEST-D BEST-F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caso);
        env.exec(QString::fromUtf8(c.preparar));
        if (&c != cases)
            env.ui().answerQuestion(true);  // the rows of the case before are replaced
        ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(tickers(), QLatin1String(c.esperado));
        env.exec(QString::fromUtf8(c.deshacer));
    }
}

TEST_F(SvciDescriptorRun, ANewCalculationOfTheDateReportsItsTickersAgainAfterAsking) {
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    // Declined: the rows stay and nothing is said.
    env.ui().clear();
    env.ui().answerQuestion(false);
    EXPECT_EQ(run().fin, StockRfOutcome::Fin::Detenido);
    EXPECT_EQ(env.ui().lastMessage().text, u"Generación de Archivo Ya Existe, Reemplaza"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Generación Operaciones RF"_s);
    // Accepted: the company's own rows go first, so its tickers come back once each.
    env.ui().answerQuestion(true);
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    EXPECT_EQ(tickers(), u"AL65150330 BCMPC-H BCU0300130 BEST-D BEST-F"_s);
}

TEST_F(SvciDescriptorRun, TreatmentBySeriesAndMaturityType) {
    struct Case {
        const char* tipoInstrumento;
        const char* tipoVencimiento;
        const char* tratamiento;
    };
    for (const Case& c : {Case{"S", "VA", "CV"}, Case{"S", "SD", "CC"}, Case{"S", "", "CC"},
                          Case{"B", "VA", "SC"}, Case{"", "", "SC"}}) {
        EXPECT_EQ(
            svci::descriptorTreatment(QLatin1String(c.tipoInstrumento), QLatin1String(c.tipoVencimiento)),
            QLatin1String(c.tratamiento))
            << c.tipoInstrumento << "/" << c.tipoVencimiento;
    }
    // From the descriptor to the stored row.
    env.exec(u"UPDATE YQ_FIN_DESCRIPTOR SET Tipo_Vencimiento = 'VA' WHERE Codigo_Emisor = 'CMPC'"_s);
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    EXPECT_EQ(value(u"SELECT TRATAMIENTO FROM YQ_SVCI_DESCRIPTOR WHERE CODIGO_NEMOTECNICO = 'BCMPC-H'"_s),
              u"CV"_s);
}

TEST_F(SvciDescriptorRun, ARowWithoutCredentialOrCodeIsListedAndTheOthersStored) {
    env.exec(
        u"UPDATE YQ_SYS_IDENTIDAD SET Credencial = '' WHERE Codigo_Identidad = 'CMPC';"
        u"UPDATE YQ_FIN_DESCRIPTOR SET Tasa_Valor_PTE = 'B180' WHERE Codigo_Emisor = 'BCENTRAL';"
        u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SUSESO' AND Codigo_Objeto = 'INSTRUM'"
        u" AND Codigo_Sistema = 'BR';"
        // Without days: an empty code and no error.
        u"UPDATE YQ_FIN_DESCRIPTOR SET Tasa_Valor_PTE = NULL, Tasa_Valor_PAR = 'NINGUNA'"
        u" WHERE Codigo_Emisor = 'BESTADO' AND Serie = 'F'"_s);
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    EXPECT_EQ(tickers(), u"BEST-D BEST-F"_s);
    EXPECT_EQ(value(u"SELECT '[' || DIAS_REF_TASA_DCTO || '|' || TIPO_INTERES || ']' FROM YQ_SVCI_DESCRIPTOR"
                    u" WHERE CODIGO_NEMOTECNICO = 'BEST-F'"_s),
              u"[|]"_s);
    QStringList filas;
    for (int i = 0; i < errores.T_Paradox.rowCount(); ++i) {
        filas << errores.T_Paradox.at(i, u"Nemotecnico"_s).asString().trimmed() + u"|"_s +
                     errores.T_Paradox.at(i, u"Emisor"_s).asString().trimmed() + u"|"_s +
                     errores.T_Paradox.at(i, u"Modulo"_s).asString().trimmed() + u"|"_s +
                     errores.T_Paradox.at(i, u"Error"_s).asString();
    }
    filas.sort();
    EXPECT_EQ(filas,
              QStringList({u"AL65150330|IPS|Codigo Equivalencia(SVCI):|No existe Código de Equivalencia Para "
                           u"Instrumento :BR"_s,
                           u"BCMPC-H|CMPC|Datos Emisor :|No existe Credencial,para Emisor ;CMPC"_s,
                           u"BCU0300130|BCENTRAL|Codigo Equivalencia(SVCI):|No existe Código de Equivalencia "
                           u"Para Dias de Refencia Tasa :B180"_s}));
}

TEST_F(SvciDescriptorRun, AFailureHalfWayLeavesTheTableAsItWasAndAStopKeepsWhatWasStored) {
    env.exec(
        u"INSERT INTO YQ_SVCI_DESCRIPTOR (Empresa, FECHA_PROCESO, CODIGO_NEMOTECNICO) VALUES"
        u" ('CORDILLERA', '2024-06-28', 'VIEJO')"_s);
    const test::TableSnapshot before(env, {u"YQ_SVCI_DESCRIPTOR"_s});
    env.ui().answerQuestion(true);
    test::inject(env, test::Fault::raise(u"YQ_SVCI_DESCRIPTOR"_s, 3));
    EXPECT_EQ(run().fin, StockRfOutcome::Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SVCI_DESCRIPTOR"_s}), before);
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
    EXPECT_EQ(errores.T_Paradox.at(0, u"Error"_s).asString(),
              u"Error al Insertar Registro en Tabla YQ_SVCI_DESCRIPTOR"_s);
    env.exec(u"DROP TRIGGER IF EXISTS FAULT_YQ_SVCI_DESCRIPTOR_INSERT"_s);

    env.ui().clear();
    env.ui().answerQuestion(true);
    StopAfterFirstDescriptor alto;
    const StockRfOutcome out = run(alto);
    EXPECT_EQ(out.fin, StockRfOutcome::Fin::Abortado);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Abortado ..."_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM YQ_SVCI_DESCRIPTOR"_s).toInt(), 1);
    EXPECT_EQ(out.insertados, 1);
}

TEST_F(SvciDescriptorRun, AFailedSelectionShowsNoErrorsOfTheRunBefore) {
    env.exec(u"UPDATE YQ_SYS_IDENTIDAD SET Credencial = '' WHERE Codigo_Identidad = 'CMPC'"_s);
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    ASSERT_GT(errores.T_Paradox.rowCount(), 0);
    test::inject(env, test::Fault::dropTable(u"YQ_FIN_DESCRIPTOR"_s));
    env.ui().answerQuestion(true);
    EXPECT_EQ(run().fin, StockRfOutcome::Fin::Fallido);
    EXPECT_EQ(errores.T_Paradox.rowCount(), 0);
}

TEST(SvciDescriptorSend, OneDocumentOfEveryCompanysRowsOfTheDate) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    env.exec(
        u"INSERT INTO YQ_SVCI_DESCRIPTOR (Empresa, FECHA_PROCESO, RUT_DEL_EMISOR, CODIGO_NEMOTECNICO,"
        u" NEMOTECNICO_EQUIV, INSTRUMENTO_EQUIV, FECHA_EMISION, TASA_EMISION, TASA_DESCUENTO, "
        u"UNIDAD_MONETARIA,"
        u" DIAS_REF_TASA_DCTO, TRATAMIENTO, NRO_FLUJOS, MESES_ENTRE_VENCIMIENTO, TIPO_INTERES, "
        u"TIPO_NOMINALES)"
        u" VALUES ('CORDILLERA', '2024-06-28', '97030000-7', 'BEST-D', 'EQ-D', 'BB', '2021-09-01', 4.123456,"
        u" 4.5, 'CLP', '365', 'CC', '20', 6, 'C', 'I'),"
        u" ('OTRA', '2024-06-28', '90222000-3', 'BCMPC-H', 'BCMPC-H', 'BE', '2019-04-01', 2.2, 0, 'UF', '',"
        u" 'CV', '1', 0, '', 'I'),"
        u" ('CORDILLERA', '2024-05-31', '97030000-7', 'BEST-F', 'BEST-F', 'BB', '2023-03-01', 1, 1, 'CLP',"
        u" '365', 'CC', '6', 6, 'C', 'I')"_s);
    test::FakeSvciServer server;
    QTemporaryDir dir;
    env.ui().answerFileName(dir.filePath(u"d.XML"_s));
    const svci::SendInputs in{u"Descriptores SVCI "_s, kDescriptorCierre, dir.path(), server.address()};
    ASSERT_EQ(svci::sendDocuments(svci::descriptorRfDataSet(), in), svci::SendEnd::Terminado)
        << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo Generado ..."_s);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Information);
    EXPECT_TRUE(
        QRegularExpression(u"/DESCRIPTORES__202406_\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d\\.XML$"_s)
            .match(test::proposedFileName(env))
            .hasMatch())
        << test::proposedFileName(env).toStdString();
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(server.requests.last().head.startsWith(
        "POST /svci/WsRecibeDescriptores_v40.dll/soap/IWsDescriptores "));
    const QString xml = test::soapRequest(server.requests.last().body).valores[u"sXml"_s];
    EXPECT_TRUE(xml.contains(u"<TOTAL_REGISTRO>3</TOTAL_REGISTRO>"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<PERIODO>202406</PERIODO>"_s)) << xml.toStdString();
    EXPECT_FALSE(xml.contains(u"TIPO_FONDO"_s));
    EXPECT_EQ(xml.count(u"<Detalle>"_s), 2);
    // The first row, child by child in the service's order: the ticker as held, four decimals.
    const QString primero = xml.mid(xml.indexOf(u"<Detalle>"_s));
    const QStringList hijos = {u"<RUT_EMISOR>97030000-7</RUT_EMISOR>"_s,
                               u"<NEMOTECNICO>BEST-D</NEMOTECNICO>"_s,
                               u"<TIPO_INSTRUMENTO>BB</TIPO_INSTRUMENTO>"_s,
                               u"<FECHA_EMISION>2021-09-01</FECHA_EMISION>"_s,
                               u"<TASA_EMISION>4.1235</TASA_EMISION>"_s,
                               u"<TASA_DESCUENTO>4.5</TASA_DESCUENTO>"_s,
                               u"<UNIDAD_MONETARIA>CLP</UNIDAD_MONETARIA>"_s,
                               u"<DIAS_REF_TASA_DCTO>365</DIAS_REF_TASA_DCTO>"_s,
                               u"<TRATAMIENTO>CC</TRATAMIENTO>"_s,
                               u"<NRO_FLUJOS>20</NRO_FLUJOS>"_s,
                               u"<MESES_ENTRE_VENCIMIENTO>6</MESES_ENTRE_VENCIMIENTO>"_s,
                               u"<TIPO_INTERES>C</TIPO_INTERES>"_s,
                               u"<TIPO_NOMINALES>I</TIPO_NOMINALES>"_s};
    qsizetype at = 0;
    for (const QString& hijo : hijos) {
        const qsizetype next = primero.indexOf(hijo, at);
        EXPECT_GE(next, at) << hijo.toStdString() << "\n" << primero.toStdString();
        at = next < 0 ? at : next;
    }
    // Another company's row: no months and no days written as empty elements.
    EXPECT_TRUE(xml.contains(u"<NEMOTECNICO>BCMPC-H</NEMOTECNICO>"_s));
    EXPECT_TRUE(xml.contains(u"<MESES_ENTRE_VENCIMIENTO></MESES_ENTRE_VENCIMIENTO>"_s) ||
                xml.contains(u"<MESES_ENTRE_VENCIMIENTO/>"_s))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<DIAS_REF_TASA_DCTO></DIAS_REF_TASA_DCTO>"_s) ||
                xml.contains(u"<DIAS_REF_TASA_DCTO/>"_s));
    QFile log(dir.filePath(u"Web_Service_Descriptor.txt"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("DESCRIPTOR   \r\nRecibido 1 \r\n \r\n"));
}

TEST(SvciDescriptorWindow, ItsOutputsWaitForACalculationThatSelectedRows) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    svci::TFrmDescriptorRf form;
    EXPECT_EQ(form.windowTitle(), u"Descriptores SVCI "_s);
    EXPECT_FALSE(form.BtnGenera->isEnabled());
    EXPECT_FALSE(form.BtnExcel->isEnabled());
    // A date without holdings selects nothing: the outputs stay as they were.
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    form.EdFecha_Calculo->setText(u"30/06/2024"_s);
    session::reg::click(form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"No Existe Información para datos Ingresados"_s);
    EXPECT_FALSE(form.BtnGenera->isEnabled());
    form.EdFecha_Calculo->setText(u"28/06/2024"_s);
    session::reg::click(form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    EXPECT_TRUE(form.BtnGenera->isEnabled());
    EXPECT_TRUE(form.BtnExcel->isEnabled());
}
