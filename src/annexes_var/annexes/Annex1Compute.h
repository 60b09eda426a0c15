#pragma once
// The computation of Annex 1 of Circular 1122 into YQ_SUP_1122_ANEXO1: the fixed-income holdings
// of a process date (serialized debt, and the non-serialized instruments listed for the annex),
// one row per operation item, with their row errors.

#include <QString>
#include <optional>

#include "annexes_var/annexes/AnnexErrorList.h"
#include "annexes_var/annexes/AnnexScope.h"
#include "core/DateTime.h"
#include "core/Progress.h"

namespace annexes_var {

enum class AnnexOutcome {
    Done,
    Stopped,  // cancelled by the user: the table is as it was
    Failed,   // a database error: the table is as it was
    NotRun,   // refused or declined before anything changed
    MissingCartera,
    MissingFecha,
};

struct Annex1Inputs {
    QString caption;  // the window's, for its messages
    AnnexScope scope;
    TDateTime fechaProceso = 0;
};

// "Seleccione una Cartera" or "Seleccione Fecha Proceso" said, and its outcome, when the scope has
// no portfolio or there is no date.
std::optional<AnnexOutcome> missingInput(const Annex1Inputs& in);

// The earlier rows of the date and scope are replaced as a whole: the delete and the new rows are
// committed together, so a failure or a cancel leaves the table as it was.
AnnexOutcome computeAnnex1(const Annex1Inputs& in, AnnexErrorList& errores, core::Progress& progress);

}  // namespace annexes_var
