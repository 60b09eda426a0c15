#pragma once
// The supervisor's SVCI web services: eight SOAP 1.1 services, RPC style with SOAP encoding, each
// with one operation that takes the entity's credential, the SVCI user, the SVCI password and the
// XML document, and answers a text. Each service is a row of configuration on the one client below.
// The server's address comes from the settings file (section "SVCI", key "Servidor", http or
// https); nothing of it is built in. The SVCI password (process "SUSESO", parameter "PASSWORD") is
// stored encrypted with the installation's key.

#include <QString>
#include <QUrl>
#include <memory>
#include <stdexcept>
#include <vector>

class QNetworkAccessManager;
namespace core {
class Progress;
}

namespace svci {

struct ServiceDefinition {
    QString modulo;    // the binding's own name ("IWsStockRfExtranjera1")
    QString interfaz;  // names the endpoint, the service and the port
    QString operacion;
    QString usuarioParametro;  // the second parameter's element name ("slogin" or "sLogin")
    QString espacio;           // namespace
    QString accion;            // SOAP action
    QString biblioteca;        // the service library on the server
    bool consultaWsdl = true;  // the description's address ends in "?WSDL"

    QString ruta() const;      // SOAP endpoint path
    QString rutaWsdl() const;  // description path
    QString servicio() const;
    QString puerto() const;
};

// Every binding, in the order they are registered at start-up.
const std::vector<ServiceDefinition>& registeredServices();
// The binding of that module; throws std::out_of_range for a name not registered.
const ServiceDefinition& service(const QString& modulo);

const ServiceDefinition& stockRfService();

struct ServiceCall {
    QString rut;
    QString usuario;
    QString clave;
    QString xml;
};

// What kept a call from bringing an answer.
enum class ServiceFailure {
    Configuracion,      // no usable server address, no key for the password
    TiempoAgotado,      // no answer within the call's seconds
    ConexionRechazada,  // nobody listens at the address
    ConexionCerrada,    // the server closed the connection before answering
    ServidorDesconocido,
    EstadoHttp,  // an HTTP status other than 200, without a SOAP fault
    FallaSoap,
    RespuestaVacia,
    RespuestaInvalida,  // not a SOAP message
    Red,                // any other network failure
    Cancelada,          // the user stopped the wait
};

// Thrown when the call does not bring an answer. The message says in Spanish which server and what
// happened, and never holds the password.
struct ServiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
    ServiceError(ServiceFailure kind, const QString& text)
        : std::runtime_error(text.toStdString()), tipo(kind) {}
    ServiceFailure tipo = ServiceFailure::Configuracion;
};

// The server's address from the settings file; empty when none is configured.
QString serverAddress();
// The seconds a call may wait for its answer ("TiempoEspera", 120 when absent).
int serviceTimeout();

// A ready-to-call service: its endpoint, or its description with the service and port to look the
// endpoint up in. A client made by the getter lives as long as the binding's last copy.
class ServiceBinding {
  public:
    const ServiceDefinition& definicion() const { return *def_; }
    bool usaWsdl() const { return wsdl_; }
    // The endpoint, or the description's location when the binding goes through it.
    QUrl url() const { return url_; }
    QString servicio() const { return servicio_; }
    QString puerto() const { return puerto_; }

    // Posts the call once and waits for the answer, at most 'segundos' seconds. Without 'espera'
    // the window waits with it; with it, its cancel request (polled while waiting) stops the call.
    // Throws ServiceError.
    QString call(const ServiceCall& call, int segundos = 120, core::Progress* espera = nullptr) const;

  private:
    friend ServiceBinding getService(const ServiceDefinition&, bool, const QString&, QNetworkAccessManager*,
                                     const QString&);
    const ServiceDefinition* def_ = nullptr;
    bool wsdl_ = false;
    QUrl url_;
    QString servicio_, puerto_;
    std::shared_ptr<QNetworkAccessManager> propio_;  // made here
    QNetworkAccessManager* cliente_ = nullptr;
};

// An empty address becomes the server's description address ('useWsdl') or its endpoint; a given
// address is used as it is. No client: the binding makes its own.
ServiceBinding getService(const ServiceDefinition& def, bool useWsdl, const QString& address,
                          QNetworkAccessManager* client, const QString& servidor = serverAddress());

// The getters by the bindings' names.
namespace IWsStockRv1_Nacional {
inline ServiceBinding GetIWsStockRv(bool useWsdl = false, const QString& addr = {},
                                    QNetworkAccessManager* c = nullptr) {
    return getService(service(QStringLiteral("IWsStockRv1_Nacional")), useWsdl, addr, c);
}
}  // namespace IWsStockRv1_Nacional
namespace IWsTransaccionRv1 {
inline ServiceBinding GetIWsTransaccionRv(bool useWsdl = false, const QString& addr = {},
                                          QNetworkAccessManager* c = nullptr) {
    return getService(service(QStringLiteral("IWsTransaccionRv1")), useWsdl, addr, c);
}
}  // namespace IWsTransaccionRv1
namespace IWsStockRv1_Extranjero {
inline ServiceBinding GetIWsStockRv(bool useWsdl = false, const QString& addr = {},
                                    QNetworkAccessManager* c = nullptr) {
    return getService(service(QStringLiteral("IWsStockRv1_Extranjero")), useWsdl, addr, c);
}
}  // namespace IWsStockRv1_Extranjero
namespace IWsStockRf1 {
inline ServiceBinding GetIWsStockRf(bool useWsdl = false, const QString& addr = {},
                                    QNetworkAccessManager* c = nullptr) {
    return getService(service(QStringLiteral("IWsStockRf1")), useWsdl, addr, c);
}
}  // namespace IWsStockRf1
namespace IWsTransaccionRf1 {
inline ServiceBinding GetIWsTransaccionRf(bool useWsdl = false, const QString& addr = {},
                                          QNetworkAccessManager* c = nullptr) {
    return getService(service(QStringLiteral("IWsTransaccionRf1")), useWsdl, addr, c);
}
}  // namespace IWsTransaccionRf1
namespace IWsStockRfExtranjera1 {
inline ServiceBinding GetIWsStockRfExtranjera(bool useWsdl = false, const QString& addr = {},
                                              QNetworkAccessManager* c = nullptr) {
    return getService(service(QStringLiteral("IWsStockRfExtranjera1")), useWsdl, addr, c);
}
}  // namespace IWsStockRfExtranjera1
namespace IWsDescriptores1 {
inline ServiceBinding GetIWsDescriptores(bool useWsdl = false, const QString& addr = {},
                                         QNetworkAccessManager* c = nullptr) {
    return getService(service(QStringLiteral("IWsDescriptores1")), useWsdl, addr, c);
}
}  // namespace IWsDescriptores1
namespace IWsDesarrollo1 {
inline ServiceBinding GetIWsDesarrollo(bool useWsdl = false, const QString& addr = {},
                                       QNetworkAccessManager* c = nullptr) {
    return getService(service(QStringLiteral("IWsDesarrollo1")), useWsdl, addr, c);
}
}  // namespace IWsDesarrollo1

}  // namespace svci
