#pragma once
// The report of a Circular 1122 annex ("&Informe"): the rows its computation left for the date and
// the selection, with subtotals by the chosen level (annex 1) or by its key (annexes 2 and 3) and a
// final total.

#include <QString>

#include "annexes_var/annexes/AnnexScope.h"
#include "core/DateTime.h"
#include "reports/preview/Report.h"

namespace annexes_var {

struct AnnexReportInputs {
    int anexo = 1;
    QString caption;  // the window's, for its messages
    AnnexScope scope;
    QString carteraTexto;  // the combo's text ("CONSOLIDA" when consolidating)
    TDateTime fechaProceso = 0;
    QString fechaTexto;  // the date as typed
    int totalizado = 0;  // annex 1: 0 account, 1 instrument, 2 issuer
};

// The report's rows, columns and groups. Throws core::DbError.
void buildAnnexReport(const AnnexReportInputs& in, reports::Report& report);

// "Debe Seleccionar Cartera" / "Debe Seleccionar Fecha Proceso" when an input is missing (false);
// otherwise the report in the preview. A database error is shown and gives false.
bool showAnnexReport(const AnnexReportInputs& in);

}  // namespace annexes_var
