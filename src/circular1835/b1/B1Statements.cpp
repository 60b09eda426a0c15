#include "circular1835/b1/B1Run.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

core::Query& B1Statements::consulta(const QString& sql) {
    auto it = sentencias_.find(sql);
    if (it == sentencias_.end()) {
        auto q = std::make_shared<core::Query>(dmBaseDatos().Conexion_BaseDatos.query());
        q->prepare(sql);
        it = sentencias_.insert(sql, q);
    } else {
        // The previous holding's rows are released before the statement runs again.
        it.value()->finish();
    }
    return *it.value();
}

void B1Statements::libera() {
    for (const auto& q : std::as_const(sentencias_))
        q->finish();
}

}  // namespace circular1835
