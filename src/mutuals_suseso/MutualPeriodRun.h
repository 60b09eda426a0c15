#pragma once
// Tables 1 and 2 of the mutual: the purchases (table 1) and the sales, maturities and coupons
// (table 2) of a portfolio of the user's company between two dates, valued into their tables.

#include "mutual_runs/PeriodRun.h"

namespace mutuals_suseso {

mutual_runs::MutualRunOutcome runCuadro1(const QString& caption, const mutual_runs::MutualPeriodInputs& in,
                                         mutual_runs::MutualErrorList& errores, core::Progress& progress);
mutual_runs::MutualRunOutcome runCuadro2(const QString& caption, const mutual_runs::MutualPeriodInputs& in,
                                         mutual_runs::MutualErrorList& errores, core::Progress& progress);

// The amount of text of table 1's market value in the instrument's unit: the figure with two
// decimals, or whole when that does not fit its ten characters.
QString valorMercadoUmText(double valor);
// Table 2's mark of a drawing: the issue rate with two decimals in the regional format.
QString tasaSorteo(double tasaEmision);

}  // namespace mutuals_suseso
