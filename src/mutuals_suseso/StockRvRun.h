#pragma once
// The SUSESO equity stock of a closing date: the purchase lots of equities (detail type "R") still
// open after their ticker's sales, first in first out and each valued at the ticker's closing price,
// then the equity instruments held in the fixed-income detail and valued at the closing; every row
// in the supervisor's codes, stored in YQ_SUS_STOCK_RV.
//
// The run replaces the user's company's rows of the date in one transaction: a database error
// leaves the table as it was; a stop asked by the user keeps the rows written so far.

#include <QString>
#include <vector>

#include "mutual_runs/EquityLotMatch.h"
#include "mutual_runs/StockRfRun.h"

namespace mutuals_suseso {

mutual_runs::StockRfOutcome runStockRv(const QString& caption, const mutual_runs::StockRfInputs& in,
                                       mutual_runs::MutualErrorList& errores, core::Progress& progress);

}  // namespace mutuals_suseso
