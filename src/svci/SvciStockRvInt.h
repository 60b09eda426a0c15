#pragma once
// The SVCI foreign equity stock of a closing date: the equity lots of issuers not domiciled in the
// country (and of domestic ones with a foreign participation above 60) still held after their
// sales, first in first out, each valued at its closing price in the portfolio's currency and
// completed with exchange, issuer, rating, hedge, valuation method, custody, country risk and
// regulator in the supervisor's codes, stored in YQ_SVCI_STOCK_RV_INT; its Excel copy and its
// documents for the foreign equity stock service.
//
// The run replaces the user's company's rows of the date in one transaction: a database error
// leaves the table as it was. A stop asked by the user keeps the rows written.

#include "core/DateTime.h"
#include "mutual_runs/StockRfRun.h"
#include "svci/SvciSend.h"

namespace svci {

mutual_runs::StockRfOutcome runStockRvInt(const QString& caption, const mutual_runs::StockRfInputs& in,
                                          mutual_runs::MutualErrorList& errores, core::Progress& progress);

DataSet stockRvIntDataSet();

// The user's company's rows of the date for the run's portfolios; 'formatoSvci': the SVCI names,
// the lots of one position summed. Throws core::DbError.
void exportStockRvInt(TDateTime fecha, bool formatoSvci, const QStringList& carteras);

}  // namespace svci
