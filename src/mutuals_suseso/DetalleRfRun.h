#pragma once
// The SUSESO fixed-income movements of a period: the purchases, maturities, sales and drawings whose
// closing result falls between the two dates, one row per movement item, in the supervisor's codes,
// purchases and maturities valued again, stored in YQ_SUS_DETALLE_RF under the final date.
//
// The rows of the final date (every company's) are replaced in one transaction: a database error
// leaves the table as it was; a stop asked by the user keeps the rows written so far; an empty
// selection leaves the date's rows deleted.

#include "mutuals_suseso/MutualPeriodRun.h"

namespace mutuals_suseso {

MutualRunOutcome runDetalleRf(const QString& caption, const MutualPeriodInputs& in, MutualErrorList& errores,
                              core::Progress& progress);

// The movement's own folio followed by the run's row counter, cut to the column's 10 characters.
QString folioOrigen(const QString& folio, int contador);

}  // namespace mutuals_suseso
