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

const ServiceDefinition& stockRfService() {
    static const ServiceDefinition s{QStringLiteral("ArchivoStockRf"), QStringLiteral("sLogin"),
                                     QStringLiteral("urn:WsStockRfIntf-IWsStockRf"),
                                     QStringLiteral("urn:WsStockRfIntf-IWsStockRf#ArchivoStockRf"),
                                     QStringLiteral("/svci/WsRecibeStockRf_v40.dll/soap/IWsStockRf")};
    return s;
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

QString callService(const ServiceDefinition& servicio, const QString& servidor, const ServiceCall& call,
                    int segundos) {
    const QUrl base(servidor);
    if (servidor.isEmpty() || !base.isValid() ||
        (base.scheme() != QLatin1String("http") && base.scheme() != QLatin1String("https")) ||
        base.host().isEmpty()) {
        throw ServiceError(
            "No se ha definido el servidor de los servicios SVCI (sección SVCI, clave Servidor)");
    }
    QUrl url = base;
    url.setPath(servicio.ruta);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
    request.setRawHeader("SOAPAction", QByteArray("\"") + servicio.accion.toUtf8() + QByteArray("\""));
    request.setTransferTimeout(segundos * 1000);
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.post(request, envelope(servicio, call));
    QEventLoop espera;
    QObject::connect(reply, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    // The window waits for the answer: only the reply's own events run meanwhile.
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    const QByteArray cuerpo = reply->readAll();
    const int estado = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString texto = reply->errorString();
    reply->deleteLater();
    bool falla = false;
    // A SOAP fault comes with HTTP status 500 and a body that says why.
    if (error != QNetworkReply::NoError && cuerpo.isEmpty()) {
        throw ServiceError(
            ("Error al llamar al servicio SVCI " + servicio.operacion + ": " + texto).toStdString());
    }
    const QString respuesta = answerOf(cuerpo, falla);
    if (falla || (estado != 0 && estado != 200)) {
        throw ServiceError(("El servicio SVCI " + servicio.operacion +
                            " respondió con error: " + (respuesta.isEmpty() ? texto : respuesta))
                               .toStdString());
    }
    return respuesta;
}

}  // namespace svci
