#pragma once
// A stand-in of the supervisor's SVCI server: it keeps each request, answers a SOAP call with
// "Recibido n" in the operation's response, and a GET with the description it was given. Told so,
// it misbehaves instead: never answers, closes the connection once it has read the request, or
// answers the raw bytes it was given.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>

#include "support/TestEnv.h"

namespace test {

class FakeSvciServer {
  public:
    FakeSvciServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = server_.nextPendingConnection();
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                buffer->append(s->readAll());
                const qsizetype fin = buffer->indexOf("\r\n\r\n");
                if (fin < 0)
                    return;
                const QByteArray head = buffer->left(fin);
                qsizetype largo = 0;
                for (const QByteArray& line : head.split('\n'))
                    if (line.toLower().startsWith("content-length:"))
                        largo = line.mid(15).trimmed().toLongLong();
                if (buffer->size() < fin + 4 + largo)
                    return;
                requests.append({head, buffer->mid(fin + 4, largo)});
                buffer->clear();
                if (modo == Modo::Mudo)
                    return;
                if (modo == Modo::Cierra) {
                    s->close();
                    return;
                }
                if (modo == Modo::Crudo) {
                    s->write(crudo);
                    s->disconnectFromHost();
                    return;
                }
                const QByteArray answer =
                    head.startsWith("GET ") ? wsdl : soapAnswer(buffer->mid(fin + 4, largo));
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
                         QByteArray::number(answer.size()) + "\r\nConnection: close\r\n\r\n" + answer);
                s->disconnectFromHost();
            });
        });
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:") + QString::number(server_.serverPort());
    }

    struct Request {
        QByteArray head;
        QByteArray body;
    };
    QList<Request> requests;
    QByteArray wsdl;  // what a GET receives
    enum class Modo { Responde, Mudo, Cierra, Crudo };
    Modo modo = Modo::Responde;
    QByteArray crudo;  // the whole HTTP answer in Modo::Crudo

  private:
    QByteArray soapAnswer(const QByteArray& request) const {
        // The response element is the operation's name, in its namespace, with "Response".
        QXmlStreamReader r(request);
        QString operacion, espacio;
        int profundidad = 0;
        while (!r.atEnd() && operacion.isEmpty()) {
            r.readNext();
            if (r.isStartElement() && ++profundidad == 3) {
                operacion = r.name().toString();
                espacio = r.namespaceUri().toString();
            }
        }
        QByteArray answer;
        QXmlStreamWriter w(&answer);
        const QString env = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
        w.writeStartDocument();
        w.writeNamespace(env, QStringLiteral("SOAP-ENV"));
        w.writeStartElement(env, QStringLiteral("Envelope"));
        w.writeStartElement(env, QStringLiteral("Body"));
        w.writeStartElement(espacio, operacion + QStringLiteral("Response"));
        w.writeTextElement(QStringLiteral("return"),
                           QStringLiteral("Recibido ") + QString::number(requests.size()));
        w.writeEndDocument();
        return answer;
    }

    QTcpServer server_;
};

// The operation's parameters of a request, by name, and the operation's element.
struct SoapRequest {
    QString operacion, espacio;
    QStringList nombres;  // in order
    QMap<QString, QString> valores;
};

inline SoapRequest soapRequest(const QByteArray& body) {
    QXmlStreamReader r(body);
    SoapRequest out;
    int profundidad = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement())
            --profundidad;
        if (!r.isStartElement())
            continue;
        ++profundidad;
        if (profundidad == 3) {
            out.operacion = r.name().toString();
            out.espacio = r.namespaceUri().toString();
        } else if (profundidad == 4) {
            const QString nombre = r.name().toString();
            out.nombres << nombre;
            out.valores[nombre] = r.readElementText();
            --profundidad;
        }
    }
    return out;
}

// The name the last save dialog proposed.
inline QString proposedFileName(TestEnv& env) {
    for (auto it = env.ui().messages().crbegin(); it != env.ui().messages().crend(); ++it)
        if (it->kind == core::UiMessageKind::SaveFileName)
            return it->text;
    return {};
}

}  // namespace test
