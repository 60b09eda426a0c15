#pragma once
// The SVCI foreign fixed-income stock of a closing date: every fixed-income holding of the chosen
// portfolios (the instruments of ("SUSESO", "INSTEXT") when any are listed) with a market-valuation
// result, in the supervisor's codes, stored in YQ_SVCI_STOCK_RF_INT; its Excel copy and its
// documents for the foreign stock service.
//
// The run replaces the user's company's rows of the date and stores its own in one transaction: a
// database error leaves the table as it was. A stop asked by the user keeps the rows written.

#include "core/DateTime.h"
#include "mutual_runs/StockRfRun.h"
#include "svci/SvciSend.h"

namespace svci {

mutual_runs::StockRfOutcome runStockRfInt(const QString& caption, const mutual_runs::StockRfInputs& in,
                                          mutual_runs::MutualErrorList& errores, core::Progress& progress);

// Whether the user's company has forward or derivative results at the date: only then is a
// holding's hedge looked up among its operations. Throws core::DbError.
bool Existen_Registros_para_cobertura(TDateTime fecha);

DataSet stockRfIntDataSet();

// The user's company's rows of the date for the run's portfolios; 'formatoSvci': the SVCI names.
// Throws core::DbError.
void exportStockRfInt(TDateTime fecha, bool formatoSvci, const QStringList& carteras);

}  // namespace svci
