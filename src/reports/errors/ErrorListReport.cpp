#include "reports/errors/ErrorListReport.h"

#include <QApplication>

#include "reports/preview/TFrmRPreview.h"
#include "session/dialogs/ModalDialog.h"

namespace reports {

void fillErrorReport(Report& report, const ErrorListHeading& heading, const core::MemTable& rows) {
    report.heading = ReportHeading{heading.Label_Razon_Social, heading.Label_Direccion, heading.Label_Ubicacion};
    report.title = heading.Lbl_Titulo;
    report.setRows(rows);
}

int previewErrorReport(Report& report, const core::MemTable* exportRows) {
    TFrmRPreview preview(QApplication::activeWindow());
    if (exportRows != nullptr) {
        preview.Table_Qry = 1;
        preview.Table_Excel.copyFrom(*exportRows);
    }
    preview.setReport(&report);
    return session::execModal(preview);
}

}  // namespace reports
