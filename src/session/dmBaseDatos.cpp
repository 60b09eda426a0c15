#include "session/dmBaseDatos.h"

#include "session/ModuleRegistry.h"

TdmBaseDatos::TdmBaseDatos()
    : Conexion_BaseDatos(QStringLiteral("Conexion_BaseDatos")),
      SQLLITEConnexion(QStringLiteral("SQLLITEConnexion")) {}

TdmBaseDatos::~TdmBaseDatos() = default;

void TdmBaseDatos::openLocalConnection() {
    if (SQLLITEConnexion.isOpen()) {
        return;
    }
    core::ConnectionParams params;
    params.driverKind = QStringLiteral("SQLITE");
    params.database = QStringLiteral(":memory:");
    SQLLITEConnexion.open(params);
}

TdmBaseDatos& dmBaseDatos() {
    return session::ModuleRegistry::get<TdmBaseDatos>();
}
