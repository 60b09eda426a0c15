#include "circular1512/forms/ProjectionErrorReport.h"

#include "core/db/DbError.h"
#include "reports/errors/TReport_ErroresValStock.h"
#include "session/DM_Comun.h"

void previewProjectionErrors(QWidget* owner, TReport_ErroresValStock& report, const QString& sFecha_Corte) {
    report.Lbl_Titulo = QStringLiteral("ERRORES PROCESO DE PROYECCION DE FLUJOS AL ") + sFecha_Corte;
    report.frxReport1.name = QStringLiteral("Errores Proceso de Proyección de Flujos");
    try {
        report.preview(owner);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}
