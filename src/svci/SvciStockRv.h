#pragma once
// The SVCI national equity stock of a closing date: the equity lots of issuers domiciled in the
// country still held after their sales, first in first out, each valued at its closing price in the
// portfolio's currency and completed with custody, prohibition, relation, rating and groups in the
// supervisor's codes, stored in YQ_SVCI_STOCK_RV; its Excel copy and its documents for the
// national equity stock service.
//
// The run replaces the user's company's rows of the date and stores its own in one transaction: a
// database error leaves the table as it was. A stop asked by the user keeps the rows written.

#include "core/DateTime.h"
#include "mutual_runs/StockRfRun.h"
#include "svci/SvciSend.h"

namespace svci {

mutual_runs::StockRfOutcome runStockRv(const QString& caption, const mutual_runs::StockRfInputs& in,
                                       mutual_runs::MutualErrorList& errores, core::Progress& progress);

DataSet stockRvDataSet();

// The user's company's rows of the date for the run's portfolios; 'formatoSvci': the SVCI names.
// Throws core::DbError.
void exportStockRv(TDateTime fecha, bool formatoSvci, const QStringList& carteras);

}  // namespace svci
