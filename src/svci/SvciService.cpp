#include "svci/SvciService.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <chrono>
#include <cstring>

#include "core/Progress.h"
#include "core/Settings.h"
#include "session/DM_Variables_Menu.h"

namespace svci {

namespace {

const QString kEnvelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEncoding = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

QByteArray envelope(const ServiceDefinition& s, const ServiceCall& call) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kEnvelope, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(kEncoding, QStringLiteral("SOAP-ENC"));
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeStartElement(kEnvelope, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelope, QStringLiteral("Body"));
    w.writeAttribute(kEnvelope, QStringLiteral("encodingStyle"), kEncoding);
    w.writeNamespace(s.espacio, QStringLiteral("NS1"));
    w.writeStartElement(s.espacio, s.operacion);
    const std::pair<QString, QString> parametros[] = {{QStringLiteral("sRut"), call.rut},
                                                      {s.usuarioParametro, call.usuario},
                                                      {QStringLiteral("sPassword"), call.clave},
                                                      {QStringLiteral("sXml"), call.xml}};
    for (const auto& [nombre, valor] : parametros) {
        w.writeStartElement(nombre);
        w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("xsd:string"));
        w.writeCharacters(valor);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// What a SOAP answer says: the operation's result, or the fault's text.
struct Answer {
    bool soap = false;  // a well-formed envelope
    bool falla = false;
    bool resultado = false;  // the operation's result element was there
    QString texto;
    QString errorXml;
};

Answer answerOf(const QByteArray& body) {
    Answer a;
    QXmlStreamReader r(body);
    int profundidadBody = -1;
    int profundidad = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++profundidad;
            const QString nombre = r.name().toString();
            if (nombre == QLatin1String("Body") && r.namespaceUri() == kEnvelope)
                profundidadBody = profundidad;
            if (nombre == QLatin1String("Fault"))
                a.falla = true;
            if (a.falla && nombre == QLatin1String("faultstring")) {
                a.texto = r.readElementText();
                --profundidad;
            } else if (!a.falla && !a.resultado && profundidadBody > 0 &&
                       profundidad == profundidadBody + 2) {
                a.texto = r.readElementText(QXmlStreamReader::IncludeChildElements);
                a.resultado = true;
                --profundidad;
            }
        } else if (r.isEndElement()) {
            --profundidad;
        }
    }
    a.soap = !r.hasError() && profundidadBody > 0;
    if (r.hasError())
        a.errorXml = r.errorString();
    return a;
}

}  // namespace

const std::vector<ServiceDefinition>& registeredServices() {
    // module, interface, operation, login element, namespace, action, library, "?WSDL"
    static const std::vector<ServiceDefinition> servicios = [] {
        struct Fila {
            const char *modulo, *interfaz, *operacion, *usuario, *espacio, *accion, *biblioteca;
            bool consulta;
        };
        const Fila filas[] = {
            {"IWsStockRv1_Nacional", "IWsStockRv", "ArchivoStockRV", "slogin", "urn:WsStockRvIntf-IWsStockRv",
             "urn:WsStockRvIntf-IWsStockRv#ArchivoStockRV", "wsRecibeStockRV_v40.dll", true},
            {"IWsTransaccionRv1", "IWsTransaccionRv", "ArchivoTransaccionRv", "slogin",
             "urn:WsTransaccionRvIntf-IWsTransaccionRv",
             "urn:WsTransaccionRvIntf-IWsTransaccionRv#ArchivoTransaccionRv", "wsRecibeTransaccionRV_v40.dll",
             true},
            // Shares the national namespace but announces its own action.
            {"IWsStockRv1_Extranjero", "IWsStockRv", "ArchivoStockRV", "slogin",
             "urn:WsStockRvIntf-IWsStockRv", "urn:WsStockRvExtranjeraIntf-IWsStockRv#ArchivoStockRV",
             "WsRecibeStockRvExtranjera_v40.dll", true},
            {"IWsStockRf1", "IWsStockRf", "ArchivoStockRf", "sLogin", "urn:WsStockRfIntf-IWsStockRf",
             "urn:WsStockRfIntf-IWsStockRf#ArchivoStockRf", "WsRecibeStockRf_v40.dll", true},
            {"IWsTransaccionRf1", "IWsTransaccionRf", "ArchivoTransaccionRf", "slogin",
             "urn:WsTransaccionRfIntf-IWsTransaccionRf",
             "urn:WsTransaccionRfIntf-IWsTransaccionRf#ArchivoTransaccionRf", "wsRecibeTransaccionRf_v40.dll",
             true},
            {"IWsStockRfExtranjera1", "IWsStockRfExtranjera", "ArchivoStockRf", "sLogin",
             "urn:WsStockRfExtranjeraIntf-IWsStockRfExtranjera",
             "urn:WsStockRfExtranjeraIntf-IWsStockRfExtranjera#ArchivoStockRf",
             "WsRecibeStockRfExtranjera_v40.dll", true},
            {"IWsDescriptores1", "IWsDescriptores", "ArchivoDescriptores", "sLogin",
             "urn:WsDescriptoresIntf-IWsDescriptores",
             "urn:WsDescriptoresIntf-IWsDescriptores#ArchivoDescriptores", "WsRecibeDescriptores_v40.dll",
             true},
            {"IWsDesarrollo1", "IWsDesarrollo", "ArchivoDesarrollo", "sLogin",
             "urn:WsDesarrolloIntf-IWsDesarrollo", "urn:WsDesarrolloIntf-IWsDesarrollo#ArchivoDesarrollo",
             "WsRecibeDesarrollo_v40.dll", false},
        };
        std::vector<ServiceDefinition> out;
        for (const Fila& f : filas) {
            out.push_back({QString::fromLatin1(f.modulo), QString::fromLatin1(f.interfaz),
                           QString::fromLatin1(f.operacion), QString::fromLatin1(f.usuario),
                           QString::fromLatin1(f.espacio), QString::fromLatin1(f.accion),
                           QString::fromLatin1(f.biblioteca), f.consulta});
        }
        return out;
    }();
    return servicios;
}

const ServiceDefinition& service(const QString& modulo) {
    for (const ServiceDefinition& s : registeredServices())
        if (s.modulo == modulo)
            return s;
    throw std::out_of_range("No existe el servicio SVCI " + modulo.toStdString());
}

QString ServiceDefinition::ruta() const {
    return QStringLiteral("/svci/") + biblioteca + QStringLiteral("/soap/") + interfaz;
}

QString ServiceDefinition::rutaWsdl() const {
    return QStringLiteral("/svci/") + biblioteca + QStringLiteral("/wsdl/") + interfaz +
           (consultaWsdl ? QStringLiteral("?WSDL") : QString());
}

QString ServiceDefinition::servicio() const {
    return interfaz + QStringLiteral("service");
}

QString ServiceDefinition::puerto() const {
    return interfaz + QStringLiteral("Port");
}

const ServiceDefinition& stockRfService() {
    return service(QStringLiteral("IWsStockRf1"));
}

QString serverAddress() {
    const QString ini = DM_Variables_Menu().sArchivo_Ini;
    if (ini.isEmpty())
        return {};
    return core::IniSettings(ini).readString(QStringLiteral("SVCI"), QStringLiteral("Servidor")).trimmed();
}

int serviceTimeout() {
    const QString ini = DM_Variables_Menu().sArchivo_Ini;
    const int segundos = ini.isEmpty() ? 0
                                       : core::IniSettings(ini).readInteger(QStringLiteral("SVCI"),
                                                                            QStringLiteral("TiempoEspera"));
    return segundos > 0 ? segundos : 120;
}

namespace {

bool usableUrl(const QUrl& url) {
    return url.isValid() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

struct Reply {
    QByteArray cuerpo;
    int estado = 0;
    QString razon;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString texto;
    bool agotado = false;
    bool cancelado = false;
};

// The document's bytes, readable once. Qt sends a request again when the connection closes before
// the answer; a body that cannot be read a second time turns that second post into an error, so the
// supervisor never receives a document twice.
class OneShotBody : public QIODevice {
  public:
    OneShotBody(const QByteArray& data, QObject* parent) : QIODevice(parent), data_(data) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return data_.size() - leido_ + QIODevice::bytesAvailable(); }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = qMin(maxSize, data_.size() - leido_);
        if (n <= 0)
            return -1;
        memcpy(data, data_.constData() + leido_, static_cast<size_t>(n));
        leido_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray data_;
    qint64 leido_ = 0;
};

// One request, waited for on the calling thread at most 'segundos' seconds. With 'espera' every
// event runs meanwhile (the send's own window is modal) and its cancel request stops the request.
Reply exchange(QNetworkAccessManager& manager, QNetworkRequest request, const QByteArray* body, int segundos,
               core::Progress* espera) {
    QNetworkReply* reply = nullptr;
    if (body) {
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        auto* datos = new OneShotBody(*body, nullptr);
        reply = manager.post(request, datos);
        datos->setParent(reply);
    } else {
        reply = manager.get(request);
    }
    Reply r;
    QEventLoop bucle;
    QObject::connect(reply, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, reply, [&r, reply] {
        r.agotado = true;
        reply->abort();
    });
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, reply, [&r, reply, espera] {
        if (espera->cancelled() && !reply->isFinished()) {
            r.cancelado = true;
            reply->abort();
        }
    });
    if (!reply->isFinished()) {
        limite.start(std::chrono::seconds(segundos));
        if (espera)
            sondeo.start(100);
        bucle.exec(espera ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    r.cuerpo = reply->readAll();
    r.estado = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.razon = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    r.error = reply->error();
    r.texto = reply->errorString();
    reply->deleteLater();
    return r;
}

// The failure of a request that brought no usable HTTP answer, if any: the user's cancel, the
// time-out, or the network.
void throwIfNoAnswer(const Reply& r, const QString& servidor, const QString& operacion, int segundos) {
    const auto falla = [&](ServiceFailure tipo, const QString& texto) {
        throw ServiceError(tipo, texto.arg(servidor, operacion));
    };
    if (r.cancelado)
        falla(ServiceFailure::Cancelada,
              QStringLiteral("Envío de %2 al servidor SVCI %1 cancelado por el usuario"));
    if (r.agotado) {
        throw ServiceError(ServiceFailure::TiempoAgotado,
                           QStringLiteral("El servidor SVCI %1 no respondió a %2 en %3 segundos")
                               .arg(servidor, operacion)
                               .arg(segundos));
    }
    switch (r.error) {
        case QNetworkReply::ConnectionRefusedError:
            falla(ServiceFailure::ConexionRechazada,
                  QStringLiteral("El servidor SVCI %1 rechazó la conexión (%2)"));
            break;
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::ContentReSendError:
            falla(ServiceFailure::ConexionCerrada,
                  QStringLiteral(
                      "El servidor SVCI %1 cerró la conexión sin responder a %2; el documento no se volvió "
                      "a enviar"));
            break;
        case QNetworkReply::HostNotFoundError:
            falla(ServiceFailure::ServidorDesconocido,
                  QStringLiteral("No se encontró el servidor SVCI %1 (%2)"));
            break;
        default:
            break;
    }
    // Network-layer failures have no HTTP status; the others come with the server's answer.
    if (r.error != QNetworkReply::NoError && r.estado == 0) {
        throw ServiceError(ServiceFailure::Red,
                           QStringLiteral("Error de red al llamar a %2 en el servidor SVCI %1: %3")
                               .arg(servidor, operacion, r.texto));
    }
}

// The HTTP status of a failed answer without a SOAP fault.
[[noreturn]] void throwHttpStatus(const Reply& r, const QString& servidor, const QString& operacion) {
    throw ServiceError(ServiceFailure::EstadoHttp,
                       QStringLiteral("El servidor SVCI %1 respondió a %2 con el estado HTTP %3 %4")
                           .arg(servidor, operacion, QString::number(r.estado), r.razon)
                           .trimmed());
}

QString serverOf(const QUrl& url) {
    return url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

// The endpoint that the description gives for the service's port.
QUrl endpointOf(const QByteArray& wsdl, const QString& servicio, const QString& puerto) {
    QXmlStreamReader r(wsdl);
    bool enServicio = false, enPuerto = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto nombre = r.attributes().value(QStringLiteral("name"));
            if (r.name() == QLatin1String("service"))
                enServicio = nombre == servicio;
            else if (r.name() == QLatin1String("port"))
                enPuerto = enServicio && nombre == puerto;
            else if (enPuerto && r.name() == QLatin1String("address"))
                return QUrl(r.attributes().value(QStringLiteral("location")).toString());
        }
    }
    return {};
}

}  // namespace

ServiceBinding getService(const ServiceDefinition& def, bool useWsdl, const QString& address,
                          QNetworkAccessManager* client, const QString& servidor) {
    ServiceBinding b;
    b.def_ = &def;
    b.wsdl_ = useWsdl;
    QString direccion = address;
    if (direccion.isEmpty() && !servidor.isEmpty()) {
        QUrl base(servidor);
        const QString ruta = useWsdl ? def.rutaWsdl() : def.ruta();
        const qsizetype consulta = ruta.indexOf(QLatin1Char('?'));
        base.setPath(ruta.left(consulta < 0 ? ruta.size() : consulta));
        base.setQuery(consulta < 0 ? QString() : ruta.mid(consulta + 1));
        direccion = base.toString();
    }
    b.url_ = QUrl(direccion);
    if (useWsdl) {
        b.servicio_ = def.servicio();
        b.puerto_ = def.puerto();
    }
    if (client) {
        b.cliente_ = client;
    } else {
        b.propio_ = std::make_shared<QNetworkAccessManager>();
        b.cliente_ = b.propio_.get();
    }
    return b;
}

QString ServiceBinding::call(const ServiceCall& call, int segundos, core::Progress* espera) const {
    const ServiceDefinition& servicio = *def_;
    if (!usableUrl(url_)) {
        throw ServiceError(
            "No se ha definido el servidor de los servicios SVCI (sección SVCI, clave Servidor)");
    }
    QUrl destino = url_;
    if (wsdl_) {
        const Reply desc = exchange(*cliente_, QNetworkRequest(url_), nullptr, segundos, espera);
        throwIfNoAnswer(desc, serverOf(url_), servicio.operacion, segundos);
        if (desc.estado != 200)
            throwHttpStatus(desc, serverOf(url_), servicio.operacion);
        const QUrl puerto = endpointOf(desc.cuerpo, servicio_, puerto_);
        destino = url_.resolved(puerto);
        if (puerto.isEmpty() || !usableUrl(destino))
            throw ServiceError(("La descripción del servicio SVCI " + servicio.operacion +
                                " no da la dirección del puerto " + puerto_)
                                   .toStdString());
    }
    const QString servidor = serverOf(destino);
    QNetworkRequest request(destino);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
    request.setRawHeader("SOAPAction", QByteArray("\"") + servicio.accion.toUtf8() + QByteArray("\""));
    const QByteArray sobre = envelope(servicio, call);
    const Reply r = exchange(*cliente_, request, &sobre, segundos, espera);
    throwIfNoAnswer(r, servidor, servicio.operacion, segundos);
    const auto falla = [&](ServiceFailure tipo, const QString& texto) {
        throw ServiceError(tipo, texto.arg(servidor, servicio.operacion));
    };
    // A SOAP fault comes with HTTP status 500 and a body that says why.
    const Answer a = answerOf(r.cuerpo);
    if (a.soap && a.falla) {
        throw ServiceError(
            ServiceFailure::FallaSoap,
            QStringLiteral("El servidor SVCI %1 rechazó %2 (estado HTTP %3): %4")
                .arg(servidor, servicio.operacion, QString::number(r.estado), a.texto.trimmed()));
    }
    if (r.estado != 200)
        throwHttpStatus(r, servidor, servicio.operacion);
    if (r.cuerpo.trimmed().isEmpty())
        falla(ServiceFailure::RespuestaVacia,
              QStringLiteral("El servidor SVCI %1 devolvió una respuesta vacía a %2"));
    if (!a.soap) {
        throw ServiceError(
            ServiceFailure::RespuestaInvalida,
            QStringLiteral("La respuesta del servidor SVCI %1 a %2 no es un mensaje SOAP válido: %3")
                .arg(servidor, servicio.operacion, a.errorXml));
    }
    if (!a.resultado || a.texto.trimmed().isEmpty())
        falla(ServiceFailure::RespuestaVacia,
              QStringLiteral("El servidor SVCI %1 devolvió una respuesta vacía a %2"));
    return a.texto;
}

}  // namespace svci
