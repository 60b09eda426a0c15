// The SVCI fixed-income stock: the numbers and the document as the service reads them, the
// differences of its run from the SUSESO one, and the send to a stand-in of the service.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <csignal>
#include <optional>

#include "FakeSvciServer.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/Settings.h"
#include "core/db/Query.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/StockRfDemo.h"
#include "mutual_runs/StockRfRun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/PasswordCrypto.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"
#include "svci/SvciDocument.h"
#include "svci/SvciNumbers.h"
#include "svci/SvciSend.h"
#include "svci/SvciService.h"
#include "svci/SvciStockRf.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::StockRfOutcome;

TEST(SvciNumbers, MasksWriteDotDecimalsWithoutSeparatorsOrTrailingZeros) {
    struct Case {
        double value;
        const char* mask;
        const char* expected;
    };
    const Case cases[] = {
        {1234567.5, "############0.####", "1234567.5"},  // no thousands separator
        {2.0, "############0.####", "2"},                // no point for a whole number
        {0.123456, "############0.####", "0.1235"},      // at most four decimals, rounded
        {0, "############0.####", "0"},
        {0.25, "###.####", ".25"},  // no digit required before the point
        {0, "###.####", ""},        // nothing at all for zero
        {3.1, "###.####", "3.1"},
        {-0.5, "###.####", "-.5"},
        {4.123456789012345, "##0.############", "4.123456789012"},
        {2.5, "############0", "3"},  // the nearest integer
    };
    for (const Case& c : cases) {
        EXPECT_EQ(svci::formatMask(c.value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.expected))
            << c.value << " " << c.mask;
    }
}

TEST(SvciNumbers, RegionalSettingsDoNotReachTheDocuments) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Chile));
    const QString text = svci::formatMask(1234.56, u"############0.####"_s);
    QLocale::setDefault(previous);
    EXPECT_EQ(text, u"1234.56"_s);
}

TEST(SvciDocument, IsLatin1WithItsIdentificationFirst) {
    svci::Identificacion id;
    id.rutInforma = u"96812370-K"_s;
    id.nombre = u"Compañía de Seguros Cordillera"_s;
    id.periodo = core::EncodeDate(2024, 6, 28);
    id.tipoFondo = u"A"_s;
    id.filas = 1;
    const QByteArray doc = svci::buildDocument(id, [](QXmlStreamWriter& w) {
        w.writeStartElement(u"Detalle"_s);
        svci::writeDate(w, u"FECHA_DE_PREPAGO"_s, core::kNullDate);
        w.writeEndElement();
    });
    EXPECT_TRUE(doc.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"))
        << doc.left(60).toStdString();
    EXPECT_TRUE(
        doc.contains("Compa\xF1\xED"
                     "a"));  // one byte per accented letter

    QXmlStreamReader r(doc);
    QStringList elements;
    QMap<QString, QString> values;
    QString encoding;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartDocument())
            encoding = r.documentEncoding().toString();
        if (!r.isStartElement())
            continue;
        const QString name = r.name().toString();
        elements << name;
        if (name != u"Archivo"_s && name != u"Identificacion"_s && name != u"Detalle"_s) {
            values[name] = r.readElementText();
        }
    }
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(encoding, u"ISO-8859-1"_s);
    EXPECT_EQ(elements,
              (QStringList{u"Archivo"_s, u"Identificacion"_s, u"RUT_INFORMA"_s, u"NOMBRE"_s, u"PERIODO"_s,
                           u"TIPO_FONDO"_s, u"TOTAL_REGISTRO"_s, u"Detalle"_s, u"FECHA_DE_PREPAGO"_s}));
    EXPECT_EQ(values[u"NOMBRE"_s], id.nombre);
    EXPECT_EQ(values[u"PERIODO"_s], u"202406"_s);
    EXPECT_EQ(values[u"TOTAL_REGISTRO"_s], u"2"_s);  // a single row says 2
    EXPECT_EQ(values[u"FECHA_DE_PREPAGO"_s], u"1899-12-30"_s);
}

TEST(SvciMarketRate, TheMeanOfTheTwoOriginsOrTheOneThereIs) {
    EXPECT_DOUBLE_EQ(mutual_runs::svciMarketRate(3.1, 2.9), 3.0);
    EXPECT_DOUBLE_EQ(mutual_runs::svciMarketRate(3.1, 0), 3.1);
    EXPECT_DOUBLE_EQ(mutual_runs::svciMarketRate(0, 2.9), 2.9);
    EXPECT_DOUBLE_EQ(mutual_runs::svciMarketRate(0, 0), 0);
}

namespace {

class SvciStockRfRun : public ::testing::Test {
  protected:
    SvciStockRfRun() { test::startDemoUserSession(); }
    StockRfOutcome run() {
        return mutual_runs::runStockRf(mutual_runs::StockRfKind::Svci, u"SVCI"_s, test::demoStockRfInputs(),
                                       errores, progress);
    }
    int count(const QString& where) {
        core::Query q(env.db());
        q.exec(u"SELECT COUNT(*) FROM YQ_SVCI_STOCK_RF WHERE "_s + where);
        return q.next() ? q.asInt(0) : -1;
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
};

}  // namespace

TEST_F(SvciStockRfRun, StoresTheGroupsAndLeavesTheExcludedInstrumentsOut) {
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSESO', 'INSTEXT', 'BB');"
        u"UPDATE YQ_FIN_ESTADO_EMI SET GRUPO_EMISOR = 'GRUPO_2' WHERE EMISOR = 'BCENTRAL';"
        u"DELETE FROM YQ_FIN_ESTADO_EMI WHERE EMISOR = 'CMPC'"_s);
    const StockRfOutcome out = run();
    ASSERT_EQ(out.fin, StockRfOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    ASSERT_GT(out.insertados, 0);
    EXPECT_EQ(count(u"INSTRUMENTO = 'BB'"_s), 0);
    // A group without an equivalence: characters 7 to 15 of its name; no state in force: "0".
    EXPECT_EQ(
        count(u"EMISOR = 'BCENTRAL' AND GRUPO_EMPRESARIAL = 'GRUPO_2' AND GRUPO_EMPRESARIAL_EQUIV = '2'"_s),
        count(u"EMISOR = 'BCENTRAL'"_s));
    EXPECT_GT(count(u"EMISOR = 'BCENTRAL'"_s), 0);
    EXPECT_GT(count(u"EMISOR = 'CMPC'"_s), 0);
    EXPECT_EQ(count(u"EMISOR = 'CMPC' AND (GRUPO_EMPRESARIAL <> '0' OR GRUPO_EMPRESARIAL_EQUIV <> '0')"_s),
              0);
    // Portfolios not listed under the process have no circular group.
    EXPECT_EQ(count(u"GRUPO_CIRCULAR <> 'NA'"_s), 0);
    // Holdings that are not series keep no prepayment date at all.
    EXPECT_GT(count(u"TIPO_INSTRUMENTO <> 'S' AND FECHA_PREPAGO IS NULL"_s), 0);
    EXPECT_EQ(count(u"TIPO_INSTRUMENTO <> 'S' AND FECHA_PREPAGO IS NOT NULL"_s), 0);
}

TEST_F(SvciStockRfRun, AskesBeforeReplacingAndCancelLeavesTheRows) {
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    const test::TableSnapshot before(env, {u"YQ_SVCI_STOCK_RF"_s});
    env.exec(u"DELETE FROM YQ_RES_MERCADO"_s);  // a replacement would empty the date
    env.ui().answerQuestion(false);
    EXPECT_EQ(run().fin, StockRfOutcome::Fin::Detenido);
    EXPECT_EQ(env.ui().messages().last().text, u"Generación de Archivo Ya Existe, Reemplaza"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SVCI_STOCK_RF"_s}), before);
}

TEST_F(SvciStockRfRun, AFailingInsertLeavesTheTableAsItWas) {
    test::inject(env, test::Fault::raise(u"YQ_SVCI_STOCK_RF"_s, 3));
    EXPECT_EQ(run().fin, StockRfOutcome::Fin::Fallido);
    EXPECT_EQ(count(u"1 = 1"_s), 0);
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
}

namespace {

// The operation's parameters of a request, by name.
QMap<QString, QString> parameters(const QByteArray& body) {
    return test::soapRequest(body).valores;
}

}  // namespace

namespace {

// Stock rows of fund types A (two companies), B and C (a portfolio not chosen), sent for the
// portfolios VIDA01 and PATRIM01.
class SvciSend : public ::testing::Test {
  protected:
    SvciSend() {
        test::startDemoUserSession();
        env.exec(
            u"INSERT INTO YQ_SVCI_STOCK_RF (Empresa, Cartera, FECHA_PROCESO, TIPO_FONDO, Folio_interno, "
            u"Item_OMD, TIR_LVA)"
            u" VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'A', '1', 1, 0.25);"
            u"INSERT INTO YQ_SVCI_STOCK_RF (Empresa, Cartera, FECHA_PROCESO, TIPO_FONDO, Folio_interno, "
            u"Item_OMD)"
            u" VALUES ('OTRA', 'VIDA01', '2024-06-28', 'A', '2', 1);"
            u"INSERT INTO YQ_SVCI_STOCK_RF (Empresa, Cartera, FECHA_PROCESO, TIPO_FONDO, Folio_interno, "
            u"Item_OMD)"
            u" VALUES ('CORDILLERA', 'PATRIM01', '2024-06-28', 'B', '3', 1);"
            u"INSERT INTO YQ_SVCI_STOCK_RF (Empresa, Cartera, FECHA_PROCESO, TIPO_FONDO, Folio_interno, "
            u"Item_OMD)"
            u" VALUES ('CORDILLERA', 'CUI01', '2024-06-28', 'C', '4', 1)"_s);
    }
    svci::SendInputs inputs(const QString& carpeta, const QString& servidor, int segundos = 120) const {
        svci::SendInputs in{u"SVCI"_s, core::EncodeDate(2024, 6, 28), carpeta, servidor, segundos};
        in.carteras = {u"VIDA01"_s, u"PATRIM01"_s};
        return in;
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
};

}  // namespace

TEST_F(SvciSend, EachFundTypeIsSavedSentAndLogged) {
    // The password is stored encrypted under the key the settings file names.
    QTemporaryDir keys;
    const QString keyFile = keys.filePath(u"xjv.key"_s);
    session::PasswordKey::createFile(keyFile);
    session::PasswordKey key;
    session::PasswordKey::read(keyFile, key);
    core::IniSettings(keys.filePath(u"xjv.ini"_s)).writeString(u"Seguridad"_s, u"ArchivoClave"_s, keyFile);
    DM_Variables_Menu().sArchivo_Ini = keys.filePath(u"xjv.ini"_s);
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSESO', 'PASSWORD', '"_s +
        session::encryptText(key, u"clave-svci"_s) + u"')"_s);
    test::FakeSvciServer service;
    QTemporaryDir dir;
    env.ui().answerFileName(dir.filePath(u"a.XML"_s));
    env.ui().answerFileName(dir.filePath(u"b.XML"_s));
    const svci::SendInputs in = inputs(dir.path(), service.address());

    ASSERT_EQ(svci::sendDocuments(svci::stockRfDataSet(), in), svci::SendEnd::Terminado)
        << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivos Generados ..."_s);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Warning);  // the exclamation icon
    ASSERT_EQ(service.requests.size(), 2);  // the portfolio outside the run is not sent
    for (const auto& request : service.requests) {
        EXPECT_TRUE(request.head.contains("SOAPAction: \"urn:WsStockRfIntf-IWsStockRf#ArchivoStockRf\""));
        EXPECT_TRUE(request.head.startsWith("POST /svci/WsRecibeStockRf_v40.dll/soap/IWsStockRf "));
    }
    const QMap<QString, QString> first = parameters(service.requests[0].body);
    EXPECT_EQ(first.keys(), (QStringList{u"sLogin"_s, u"sPassword"_s, u"sRut"_s, u"sXml"_s}));
    EXPECT_EQ(first[u"sLogin"_s], u"CORDILLERA"_s);
    EXPECT_EQ(first[u"sPassword"_s], u"clave-svci"_s);
    QFile saved(dir.filePath(u"a.XML"_s));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(first[u"sXml"_s], QString::fromLatin1(saved.readAll()));  // the document as saved
    // Both companies' rows of the portfolio: two rows say 3.
    EXPECT_TRUE(first[u"sXml"_s].contains(u"<TOTAL_REGISTRO>3</TOTAL_REGISTRO>"_s));
    EXPECT_TRUE(first[u"sXml"_s].contains(u"<TIR_LVA>.25</TIR_LVA>"_s));
    EXPECT_TRUE(QFile::exists(dir.filePath(u"b.XML"_s)));

    QFile log(dir.filePath(u"Web_Service_Stock_RF.txt"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_EQ(text,
              QByteArray("TIPO FONDO  A \r\nRecibido 1 \r\n \r\nTIPO FONDO  B \r\nRecibido 2 \r\n \r\n"));
    EXPECT_FALSE(text.contains("clave-svci"));
}

TEST_F(SvciSend, ACancelledSaveStopsAndAFaultIsShown) {
    QTemporaryDir dir;
    {
        test::FakeSvciServer service;
        env.ui().answerFileName(dir.filePath(u"a.XML"_s));
        env.ui().answerFileName(QString());  // the second save is cancelled
        const svci::SendInputs in = inputs(dir.path(), service.address());
        EXPECT_EQ(svci::sendDocuments(svci::stockRfDataSet(), in), svci::SendEnd::Detenido);
        EXPECT_EQ(service.requests.size(), 1);
        EXPECT_FALSE(env.ui().contains(u"Archivos Generados ..."_s));
    }
    // The log of that send exists: the next one asks before replacing it. With no server
    // configured nothing is sent and the user is told.
    env.ui().clear();
    env.ui().answerQuestion(true);
    env.ui().answerFileName(dir.filePath(u"a.XML"_s));
    const svci::SendInputs sinServidor = inputs(dir.path(), QString());
    EXPECT_EQ(svci::sendDocuments(svci::stockRfDataSet(), sinServidor), svci::SendEnd::Fallido);
    EXPECT_TRUE(
        env.ui().messages().first().text.startsWith(u"El archivo : Web_Service_Stock_RF.txt ya existe."_s));
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_TRUE(env.ui().lastMessage().text.contains(u"servidor"_s));
    // The old answers are gone, and no empty log is left in their place.
    EXPECT_FALSE(QFile::exists(dir.filePath(u"Web_Service_Stock_RF.txt"_s)));
}

namespace {

// An HTTP answer as the server writes it.
QByteArray httpAnswer(const char* estado, const QByteArray& cuerpo) {
    return "HTTP/1.1 " + QByteArray(estado) +
           "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(cuerpo.size()) + "\r\nConnection: close\r\n\r\n" + cuerpo;
}

QByteArray soapBody(const QByteArray& contenido) {
    return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
           "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<SOAP-ENV:Body>" +
           contenido + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

}  // namespace

TEST_F(SvciSend, EachFailureOfTheCallSaysWhichServerAndWhatHappened) {
    using Modo = test::FakeSvciServer::Modo;
    const struct {
        const char* caso;
        Modo modo;
        QByteArray crudo;
        QString dice;
    } casos[] = {
        {"time-out", Modo::Mudo, {}, u"no respondió a ArchivoStockRf en 1 segundos"_s},
        {"HTTP 500", Modo::Crudo, httpAnswer("500 Internal Server Error", "<html>caído</html>"),
         u"respondió a ArchivoStockRf con el estado HTTP 500 Internal Server Error"_s},
        {"HTTP 404", Modo::Crudo, httpAnswer("404 Not Found", {}),
         u"respondió a ArchivoStockRf con el estado HTTP 404 Not Found"_s},
        {"SOAP fault", Modo::Crudo,
         httpAnswer("500 Internal Server Error",
                    soapBody("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                             "<faultstring>Usuario no autorizado</faultstring></SOAP-ENV:Fault>")),
         u"rechazó ArchivoStockRf (estado HTTP 500): Usuario no autorizado"_s},
        // Qt would post the document again on a fresh connection: the server counts one request.
        {"closed",
         Modo::Cierra,
         {},
         u"cerró la conexión sin responder a ArchivoStockRf; el documento no se volvió a enviar"_s},
        {"empty body", Modo::Crudo, httpAnswer("200 OK", {}),
         u"devolvió una respuesta vacía a ArchivoStockRf"_s},
        {"empty result", Modo::Crudo,
         httpAnswer("200 OK",
                    soapBody("<NS1:ArchivoStockRfResponse xmlns:NS1=\"urn:WsStockRfIntf-IWsStockRf\">"
                             "<return></return></NS1:ArchivoStockRfResponse>")),
         u"devolvió una respuesta vacía a ArchivoStockRf"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        env.ui().clear();
        test::FakeSvciServer server;
        server.modo = c.modo;
        server.crudo = c.crudo;
        QTemporaryDir dir;
        env.ui().answerFileName(dir.filePath(u"a.XML"_s));
        EXPECT_EQ(svci::sendDocuments(svci::stockRfDataSet(), inputs(dir.path(), server.address(), 1)),
                  svci::SendEnd::Fallido);
        const core::UiMessage dicho = env.ui().lastMessage();
        EXPECT_EQ(dicho.kind, core::UiMessageKind::Error);
        EXPECT_EQ(dicho.text.toStdString(),
                  (u"El servidor SVCI "_s + server.address() + u" "_s + c.dice).toStdString());
        EXPECT_EQ(server.requests.size(), 1);  // the document went once; the next fund type did not go
        EXPECT_FALSE(env.ui().contains(u"Archivos Generados ..."_s));
        EXPECT_FALSE(QFile::exists(dir.filePath(u"Web_Service_Stock_RF.txt"_s)));  // no answer, no log
    }

    // Nobody listening at the address.
    QTcpServer cerrado;
    ASSERT_TRUE(cerrado.listen(QHostAddress::LocalHost));
    const QString direccion = u"http://127.0.0.1:"_s + QString::number(cerrado.serverPort());
    cerrado.close();
    QTemporaryDir dir;
    env.ui().clear();
    env.ui().answerFileName(dir.filePath(u"a.XML"_s));
    EXPECT_EQ(svci::sendDocuments(svci::stockRfDataSet(), inputs(dir.path(), direccion, 1)),
              svci::SendEnd::Fallido);
    EXPECT_EQ(
        env.ui().lastMessage().text.toStdString(),
        (u"El servidor SVCI "_s + direccion + u" rechazó la conexión (ArchivoStockRf)"_s).toStdString());
}

TEST_F(SvciSend, ACancelWhileTheCallWaitsStopsTheSendAsCancelled) {
    test::FakeSvciServer server;
    server.modo = test::FakeSvciServer::Modo::Mudo;
    QTemporaryDir dir;
    env.ui().answerFileName(dir.filePath(u"a.XML"_s));
    core::NullProgress espera;
    svci::SendInputs in = inputs(dir.path(), server.address(), 60);
    in.espera = &espera;
    QString mostrado;
    QTimer::singleShot(300, [&] {
        mostrado = espera.text();
        espera.cancel();
    });
    EXPECT_EQ(svci::sendDocuments(svci::stockRfDataSet(), in), svci::SendEnd::Detenido);
    EXPECT_EQ(mostrado, u"Enviando a.XML al servidor SVCI "_s + server.address());
    EXPECT_EQ(env.ui().lastMessage().text, u"Envío de ArchivoStockRf al servidor SVCI "_s + server.address() +
                                               u" cancelado por el usuario"_s);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Warning);
    EXPECT_FALSE(env.ui().contains(u"Archivos Generados ..."_s));
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(SvciSend, PortfoliosWithoutRowsSendNothingAndSaySo) {
    test::FakeSvciServer server;
    QTemporaryDir dir;
    svci::SendInputs in = inputs(dir.path(), server.address());
    in.carteras = {u"CUI02"_s};
    EXPECT_EQ(svci::sendDocuments(svci::stockRfDataSet(), in), svci::SendEnd::SinDatos);
    ASSERT_EQ(env.ui().messages().size(), 1);  // no save dialog, no question
    EXPECT_EQ(
        env.ui().lastMessage().text,
        u"No existen registros del 28/06/2024 para la cartera CUI02: no se generó ni envió ningún archivo"_s);
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(u"Web_Service_Stock_RF.txt"_s)));
}

namespace {

// Files of this process may not grow past 'bytes' while it lives: a write past it fails (EFBIG) as
// on a full disk, without the signal that would end the test.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &antes_);
        rlimit limite = antes_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit antes_{};
    void (*senal_)(int) = nullptr;
};

}  // namespace

TEST_F(SvciSend, ADocumentThatCannotBeWrittenIsNamedWithTheReasonAndNotSent) {
    struct Case {
        const char* name;
        const char* archivo;
        bool discoLleno;
        QString dicho;  // the start of what the user is told, after the path
    };
    const Case cases[] = {
        // A folder under a plain file refuses every write, whoever runs the test.
        {"a folder that cannot be", "lleno/a.XML", false, u": "_s},
        // The copy is created, then the disk fills while it is written: nothing of it may stay or go.
        {"a full disk", "a.XML", true, u": el disco está lleno"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.ui().clear();
        test::FakeSvciServer server;
        QTemporaryDir dir;
        QFile tapon(dir.filePath(u"lleno"_s));
        ASSERT_TRUE(tapon.open(QIODevice::WriteOnly));
        tapon.close();
        const QString ruta = dir.filePath(QString::fromLatin1(c.archivo));
        env.ui().answerFileName(ruta);
        svci::SendEnd fin = svci::SendEnd::Terminado;
        {
            std::optional<FileSizeLimit> lleno;
            if (c.discoLleno)
                lleno.emplace(1);
            fin = svci::sendDocuments(svci::stockRfDataSet(), inputs(dir.path(), server.address(), 5));
        }
        EXPECT_EQ(fin, svci::SendEnd::Fallido);
        const QString dicho = env.ui().lastMessage().text;
        const QString verbo = c.discoLleno ? u"grabar"_s : u"crear"_s;
        const QString inicio = u"No se pudo "_s + verbo + u" el archivo "_s + ruta + c.dicho;
        EXPECT_TRUE(dicho.startsWith(inicio)) << dicho.toStdString();
        if (!c.discoLleno)
            EXPECT_GT(dicho.size(), inicio.size());  // the reason
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
        EXPECT_TRUE(server.requests.isEmpty());
        EXPECT_EQ(QDir(dir.path()).entryList({u"a.XML*"_s}, QDir::Files), QStringList());
        EXPECT_FALSE(env.ui().contains(u"Archivos Generados ..."_s));
        // Nothing was sent: no empty answer log is left to read as if it were one.
        EXPECT_FALSE(QFile::exists(dir.filePath(u"Web_Service_Stock_RF.txt"_s)));
    }
}
