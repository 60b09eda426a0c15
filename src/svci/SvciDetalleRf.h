#pragma once
// The SVCI fixed-income operations of a period: the maturities, purchases, sales and draws closed
// between the two dates, one row per operation item in the supervisor's codes, stored in
// YQ_SVCI_DETALLE_RF under the final date.
//
// A run replaces the user's company's rows of the final date (after asking when there are some) in
// one transaction: a database error leaves the table as it was; a stop asked by the user keeps the
// rows written so far.

#include <QString>

#include "core/DateTime.h"
#include "mutual_runs/PeriodRun.h"

namespace svci {

mutual_runs::MutualRunOutcome runDetalleRfSvci(const QString& caption,
                                               const mutual_runs::MutualPeriodInputs& in,
                                               mutual_runs::MutualErrorList& errores,
                                               core::Progress& progress);

// The operation type of an item by its motive: none keeps the selected type.
QString operationTypeOfMotive(const QString& motivo, const QString& seleccionado, bool compra);

// The nominal a maturity reports: the principal when the ticker's final maturity falls in the
// month of the operation date, else nothing (a coupon only).
double maturityNominal(double nominal, TDateTime vencimientoFinal, TDateTime fechaOperacion);

}  // namespace svci
