#include "svci/SvciSql.h"

#include "core/Ui.h"
#include "session/dmBaseDatos.h"

namespace svci {

QString firstText(const QString& sql, const core::Params& params) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q.next() ? q.asString(0) : QString();
}

QStringList allTexts(const QString& sql, const core::Params& params) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    QStringList out;
    while (q.next())
        out << q.asString(0).trimmed();
    return out;
}

bool inputsValid(const QString& caption, const QString& cartera, TDateTime fecha,
                 mutuals_suseso::StockRfOutcome& out) {
    if (cartera.trimmed().isEmpty()) {
        core::ui().warning(caption, QStringLiteral("Debe Seleccionar una Cartera Válida"));
        out.foco = mutuals_suseso::StockRfControl::Cartera;
        return false;
    }
    if (fecha == core::kNullDate) {
        core::ui().warning(caption, QStringLiteral("Debe Seleccionar Fecha de Cierre Válida"));
        out.foco = mutuals_suseso::StockRfControl::FechaCierre;
        return false;
    }
    return true;
}

}  // namespace svci
