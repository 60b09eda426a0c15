#include "reports/export/QueryExports.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace reports {

void exportQueryRows(const QString& sql, const core::Params& params, const QString& title) {
    runShowingFailure(title, [&] {
        ExportQuery query = OpenExportQuery(sql, params);
        RPreview().Genera_Excel_Qry(query, title);
    });
}

void exportQueryWhenRows(const QString& sql, const core::Params& params, const QString& title) {
    try {
        core::Query probe = dmBaseDatos().Conexion_BaseDatos.query();
        probe.prepare(QStringLiteral("SELECT COUNT(*) FROM (%1) t").arg(sql));
        probe.bindAll(params);
        probe.exec();
        if (!probe.next() || probe.asInt(0) == 0) return;
        probe.finish();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    exportQueryRows(sql, params, title);
}

}  // namespace reports
