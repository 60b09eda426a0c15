#pragma once
// The SVCI fixed-income descriptors: the terms of each series held at a closing date, in the
// supervisor's codes, stored in YQ_SVCI_DESCRIPTOR once per ticker (a ticker reported at that date
// or before, by any company, is not reported again); its Excel copy and its one document for the
// descriptors service, which holds every company's rows of the date.
//
// The run replaces the user's company's rows of the date and stores its own in one transaction: a
// database error leaves the table as it was. A stop asked by the user keeps the rows written so far.

#include "core/DateTime.h"
#include "mutual_runs/StockRfRun.h"
#include "svci/SvciSend.h"

namespace svci {

// The custody texts of the inputs are kept for the other stock windows; the descriptors do not
// depend on them.
mutual_runs::StockRfOutcome runDescriptorRf(const QString& caption, const mutual_runs::StockRfInputs& in,
                                            mutual_runs::MutualErrorList& errores, core::Progress& progress);

// "CV" for a series valued at its maturity value, "CC" for any other series, "SC" without series.
QString descriptorTreatment(const QString& tipoInstrumento, const QString& tipoVencimiento);

DataSet descriptorRfDataSet();

// The user's company's rows of the date; 'formatoSvci': the SVCI names. Throws core::DbError.
void exportDescriptorRf(TDateTime fecha, bool formatoSvci, const QStringList& carteras);

}  // namespace svci
