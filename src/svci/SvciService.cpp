#include "svci/SvciService.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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

// The text of the operation's answer, or the fault's.
QString answerOf(const QByteArray& body, bool& falla) {
    QXmlStreamReader r(body);
    falla = false;
    int profundidadBody = -1;
    int profundidad = 0;
    QString faultstring;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++profundidad;
            const QString nombre = r.name().toString();
            if (nombre == QLatin1String("Body") && r.namespaceUri() == kEnvelope)
                profundidadBody = profundidad;
            if (nombre == QLatin1String("Fault"))
                falla = true;
            if (falla && nombre == QLatin1String("faultstring"))
                faultstring = r.readElementText(), --profundidad;
            else if (!falla && profundidadBody > 0 && profundidad == profundidadBody + 2)
                return r.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (r.isEndElement()) {
            --profundidad;
        }
    }
    if (r.hasError())
        throw ServiceError("La respuesta del servicio SVCI no es un mensaje SOAP válido: " +
                           r.errorString().toStdString());
    if (falla)
        return faultstring;
    throw ServiceError("La respuesta del servicio SVCI no trae resultado");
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
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString texto;
};

// One request, waited for on the calling thread.
Reply exchange(QNetworkAccessManager& manager, const QNetworkRequest& request, const QByteArray* body) {
    QNetworkReply* reply = body ? manager.post(request, *body) : manager.get(request);
    QEventLoop espera;
    QObject::connect(reply, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    // The window waits for the answer: only the reply's own events run meanwhile.
    if (!reply->isFinished())
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    Reply r{reply->readAll(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->error(), reply->errorString()};
    reply->deleteLater();
    return r;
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

QString ServiceBinding::call(const ServiceCall& call, int segundos) const {
    const ServiceDefinition& servicio = *def_;
    if (!usableUrl(url_)) {
        throw ServiceError(
            "No se ha definido el servidor de los servicios SVCI (sección SVCI, clave Servidor)");
    }
    QUrl destino = url_;
    if (wsdl_) {
        QNetworkRequest pide(url_);
        pide.setTransferTimeout(segundos * 1000);
        const Reply desc = exchange(*cliente_, pide, nullptr);
        if (desc.error != QNetworkReply::NoError)
            throw ServiceError(
                ("Error al leer la descripción del servicio SVCI " + servicio.operacion + ": " + desc.texto)
                    .toStdString());
        const QUrl puerto = endpointOf(desc.cuerpo, servicio_, puerto_);
        destino = url_.resolved(puerto);
        if (puerto.isEmpty() || !usableUrl(destino))
            throw ServiceError(("La descripción del servicio SVCI " + servicio.operacion +
                                " no da la dirección del puerto " + puerto_)
                                   .toStdString());
    }
    QNetworkRequest request(destino);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
    request.setRawHeader("SOAPAction", QByteArray("\"") + servicio.accion.toUtf8() + QByteArray("\""));
    request.setTransferTimeout(segundos * 1000);
    const QByteArray sobre = envelope(servicio, call);
    const Reply r = exchange(*cliente_, request, &sobre);
    bool falla = false;
    // A SOAP fault comes with HTTP status 500 and a body that says why.
    if (r.error != QNetworkReply::NoError && r.cuerpo.isEmpty()) {
        throw ServiceError(
            ("Error al llamar al servicio SVCI " + servicio.operacion + ": " + r.texto).toStdString());
    }
    const QString respuesta = answerOf(r.cuerpo, falla);
    if (falla || (r.estado != 0 && r.estado != 200)) {
        throw ServiceError(("El servicio SVCI " + servicio.operacion +
                            " respondió con error: " + (respuesta.isEmpty() ? r.texto : respuesta))
                               .toStdString());
    }
    return respuesta;
}

}  // namespace svci
