#pragma once
// The shared two-column error list (FrmReportErrores, created with the session): the caller
// empties and fills T_Paradox (Error, Modulo; a caller may redefine the fields with those names),
// sets the heading texts and previews Report_Errores, which lists the errors in the order of
// Modulo, then Error.

#include "core/db/MemTable.h"
#include "reports/errors/ErrorListReport.h"
#include "reports/preview/Report.h"

class TFrmReportErrores : public reports::ErrorListHeading {
  public:
    TFrmReportErrores();

    core::MemTable T_Paradox;
    QString Memo2;  // a line under the title, empty for none
    reports::Report Report_Errores;

    // Report_Errores over the list as it stands, with the heading texts; not shown.
    reports::Report& prepareReport();
    // prepareReport(), then the preview window.
    int Preview();
};

TFrmReportErrores& FrmReportErrores();

namespace reports {

// A load's error list (Modulo, Error) as the shared error report under the session company's
// heading, titled and named title (with a line under it when given), previewed modally; its
// export button exports the list.
void previewLoadErrors(const core::MemTable& errors, const QString& title, const QString& subtitle = {});

}  // namespace reports
