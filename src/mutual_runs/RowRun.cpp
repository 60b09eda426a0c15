#include "mutual_runs/RowRun.h"

#include "core/db/InList.h"
#include "session/DM_Comun.h"

namespace mutual_runs {

QString holdingsFilter(bool consolida, const QStringList& empresas, const QStringList& carteras,
                       const QString& empresa, const QString& cartera, core::Params& params) {
    if (!consolida) {
        params.append({QStringLiteral(":Empresa"), empresa});
        params.append({QStringLiteral(":Cartera"), cartera});
        return QStringLiteral(" AND x.Empresa = :Empresa AND x.Cartera = :Cartera");
    }
    const core::InList e = core::makeInList(QStringLiteral("emp"), empresas);
    const core::InList c = core::makeInList(QStringLiteral("car"), carteras);
    params << e.params << c.params;
    return QStringLiteral(" AND x.Empresa IN %1 AND x.Cartera IN %2").arg(e.sql, c.sql);
}

RowsOfDate companyRowsOfDate(TDateTime fecha, const QString& empresa, const QString& tituloPregunta) {
    return {QStringLiteral("FECHA_PROCESO = :Fecha AND Empresa = :Empresa"),
            {{QStringLiteral(":Fecha"), core::ToIsoText(fecha)}, {QStringLiteral(":Empresa"), empresa}},
            tituloPregunta};
}

bool replaceAccepted(const QString& tabla, const RowsOfDate& filas) {
    if (filas.tituloPregunta.isEmpty())
        return true;
    core::Query cuenta(dmBaseDatos().Conexion_BaseDatos);
    cuenta.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + tabla + QStringLiteral(" WHERE ") + filas.donde);
    cuenta.bindAll(filas.clave);
    cuenta.exec();
    const int hay = cuenta.next() ? cuenta.asString(0).toInt() : 0;
    return hay == 0 ||
           core::ui().question(filas.tituloPregunta,
                               QStringLiteral("Generación de Archivo Ya Existe, Reemplaza"), false);
}

void deleteRows(const QString& tabla, const RowsOfDate& filas) {
    core::Query borra(dmBaseDatos().Conexion_BaseDatos);
    borra.prepare(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE ") + filas.donde);
    borra.bindAll(filas.clave);
    borra.exec();
}

void runFailed(const core::DbError& e, const QString& caption, const QString& aviso, RunOutcome& out) {
    DM_Comun().ShowError(e);
    if (!aviso.isEmpty())
        core::ui().warning(caption, aviso);
    stockRunFailed(out);
}

}  // namespace mutual_runs
