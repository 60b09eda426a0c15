#pragma once
// The outputs of the SVCI fixed-income operations of a final date: one XML document per fund type
// for the fixed-income transactions service, and the Excel copy of the user's company's rows.

#include "core/DateTime.h"
#include "svci/SvciSend.h"

namespace svci {

DataSet detalleRfSvciDataSet();

// The user's company's rows of the date for the run's portfolios; 'formatoSvci': the SVCI names.
// Throws core::DbError.
void exportDetalleRfSvci(TDateTime fecha, bool formatoSvci, const QStringList& carteras);

}  // namespace svci
