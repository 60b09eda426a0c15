#include "generator/WorkTableReport.h"

#include <exception>

#include "generator/GeneratorFile.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/export/ExportDataSet.h"
#include "reports/preview/Report.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"

namespace generator {

bool showWorkTableReport(const WorkTableReport& report, const Inputs& form, const QString& caption,
                         const QString& missingPortfolio, core::Ui& ui) {
    if (form.cartera.trimmed().isEmpty()) {
        ui.error(caption, missingPortfolio);
        return false;
    }
    if (form.fechaProceso == 0) {
        ui.error(caption, QStringLiteral("Seleccione Fecha Proceso"));
        return false;
    }
    try {
        ReadRun run;
        run.pid = session::RunId();
        run.empresaUsuario = DM_Variables_Menu().sEmpresa_Usuario;
        run.form = form;
        if (form.consolida) {
            run.empresas = runPairs(QStringLiteral("Empresa"), run.pid);
            run.carteras = runPairs(QStringLiteral("Cartera"), run.pid);
        }
        const Scope scope = scopeOf(run, QStringLiteral("a."));
        const QString sql = QStringLiteral("SELECT a.* FROM ") + report.workTable +
                            QStringLiteral(" a WHERE a.FECHA_PROCESO = :fecha") + scope.sql +
                            QStringLiteral(" ORDER BY ") + report.order;
        core::Params params = scope.params;
        params.append({QStringLiteral(":fecha"), core::ToQDate(form.fechaProceso)});
        reports::Report r(report.name);
        r.title = report.title;
        r.pageLayout.setOrientation(QPageLayout::Landscape);
        r.orientationFixed = true;
        report.layout(r);
        const QHash<QString, core::FieldType> dates{{QStringLiteral("FECHA_PROCESO"), core::FieldType::Date}};
        r.setRowsFromSql(sql, params, dates);
        TFrmRPreview preview;
        preview.Qry_excel = reports::OpenExportQuery(sql, params, dates);
        preview.Table_Qry = 2;
        preview.ShowReport(r);
        return true;
    } catch (const core::DbError&) {
    } catch (const std::exception&) {
    }
    ui.error(caption, QStringLiteral("Error en Reporte Imprime Detalle "));
    return false;
}

}  // namespace generator
