#pragma once
// The SVCI fixed-income stock as it leaves the program: its Excel copy (in the SVCI layout or as
// the table holds it) and its documents for the stock service.

#include "core/DateTime.h"
#include "svci/SvciSend.h"

namespace svci {

// The data set's settings of the send action.
DataSet stockRfDataSet();

// The user's company's rows of the date for the run's portfolios; 'formatoSvci': the SVCI names.
// Throws core::DbError.
void exportStockRf(TDateTime fecha, bool formatoSvci, const QStringList& carteras);

}  // namespace svci
