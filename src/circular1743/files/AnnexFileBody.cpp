#include "circular1743/files/AnnexFileBody.h"

#include "core/db/Database.h"
#include "session/dmBaseDatos.h"

namespace circular1743 {

namespace gen = generator;

int AnnexWriteBody::count(const gen::WriteRun& run) {
    const gen::Scope s = selection_(run);
    return gen::countRows(s.sql, s.params);
}

void AnnexWriteBody::begin(const gen::WriteRun& run) {
    errores_.clear();
    fecha_ = run.form.fechaProceso;
    empresa_ = run.empresaUsuario;
}

void AnnexWriteBody::open(const gen::WriteRun& run) {
    const gen::Scope s = selection_(run);
    query_ = std::make_unique<core::Query>(dmBaseDatos().Conexion_BaseDatos.query());
    query_->prepare(s.sql + QStringLiteral("\nORDER BY ") + order_);
    query_->bindAll(s.params);
    query_->exec();
}

}  // namespace circular1743
