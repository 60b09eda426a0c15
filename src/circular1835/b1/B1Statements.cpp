#include "circular1835/b1/B1Run.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

core::Query& B1Statements::consulta(const QString& sql) {
    auto it = sentencias_.find(sql);
    if (it == sentencias_.end()) {
        auto q = std::make_shared<core::Query>(dmBaseDatos().Conexion_BaseDatos.query());
        // A look-up runs again for every holding: on the embedded database it is stepped straight,
        // without Qt's driver between (its values read as the driver gives them). A direct
        // statement runs when its rows are read, so a change keeps Qt's path.
        q->setDirect(sql.startsWith(QLatin1String("SELECT "), Qt::CaseInsensitive));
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
