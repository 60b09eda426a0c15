#pragma once
// The outputs of the SVCI equity operations of an end date: one XML document per fund type for the
// equity transactions service, and the Excel copy of the user's company's rows.

#include "core/DateTime.h"
#include "svci/SvciSend.h"

namespace svci {

// The documents carry only the rows with units (0.00009 or more), each with its purchase lot's folio
// and item and its own units and value.
DataSet operRvDataSet();

// The user's company's rows of the date for the run's portfolios; 'formatoSvci': the SVCI names.
// Throws core::DbError.
void exportOperRv(TDateTime fecha, bool formatoSvci, const QStringList& carteras);

}  // namespace svci
