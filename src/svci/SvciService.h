#pragma once
// The supervisor's SVCI web services: four SOAP 1.1 services, RPC style with SOAP encoding, each
// with one operation that takes the entity's credential, the SVCI user, the SVCI password and the
// XML document, and answers a text. The server's address comes from the settings file (section
// "SVCI", key "Servidor", http or https); nothing of it is built in. The SVCI password (process
// "SUSESO", parameter "PASSWORD") is stored encrypted with the installation's key.

#include <QString>
#include <stdexcept>

namespace svci {

struct ServiceDefinition {
    QString operacion;
    QString usuarioParametro;  // the second parameter's element name ("slogin" or "sLogin")
    QString espacio;           // namespace
    QString accion;            // SOAP action
    QString ruta;              // path on the server
};

const ServiceDefinition& stockRfService();

struct ServiceCall {
    QString rut;
    QString usuario;
    QString clave;
    QString xml;
};

// Thrown when the call does not bring an answer: no server configured, the network, an HTTP error,
// a SOAP fault or the time-out. The message says which, and never holds the password.
struct ServiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The server's address from the settings file; empty when none is configured.
QString serverAddress();
// The seconds a call may wait for its answer ("TiempoEspera", 120 when absent).
int serviceTimeout();

// Posts the call and waits for the answer (the window waits with it), at most 'segundos' seconds.
// Throws ServiceError.
QString callService(const ServiceDefinition& servicio, const QString& servidor, const ServiceCall& call,
                    int segundos = 120);

}  // namespace svci
