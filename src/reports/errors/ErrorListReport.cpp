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

void fillErrorReport(Report& report, const ErrorListHeading& heading, core::MemTable&& rows) {
    report.heading = ReportHeading{heading.Label_Razon_Social, heading.Label_Direccion, heading.Label_Ubicacion};
    report.title = heading.Lbl_Titulo;
    report.setRows(std::move(rows));
}

int previewErrorReport(Report& report, const core::MemTable* exportRows) {
    TFrmRPreview preview(QApplication::activeWindow());
    if (exportRows != nullptr) {
        preview.Table_Qry = 1;
        copyRows(preview.Table_Excel, *exportRows, report.rowPass);
    }
    preview.setReport(&report);
    const int result = session::execModal(preview);
    dropRows(preview.Table_Excel, report.rowPass);
    return result;
}

}  // namespace reports
