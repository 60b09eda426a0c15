#pragma once
// The SUSESO equity movements of a period: purchases, maturities, sales and drawings of equity
// instruments, read from the closing results of the final date and from the operations of the
// period, each movement item once, in the supervisor's codes and stored in YQ_SUS_DETALLE_RV
// under the final date; its ";"-separated file and its Excel copy.
//
// The rows of the final date are replaced in one transaction: a database error leaves the table as
// it was; a stop asked by the user keeps the rows written so far.

#include "mutuals_suseso/MutualPeriodRun.h"

namespace mutuals_suseso {

mutual_runs::MutualRunOutcome runDetalleRv(const QString& caption, const mutual_runs::MutualPeriodInputs& in,
                                           mutual_runs::MutualErrorList& errores, core::Progress& progress);

}  // namespace mutuals_suseso
