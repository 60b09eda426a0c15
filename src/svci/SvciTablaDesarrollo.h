#pragma once
// The SVCI development tables: the coupons of each fixed-income series held at a closing date, as
// the valuation engine builds its coupon table, stored in YQ_SVCI_TABLA_DESARROLLO once per series
// (a series reported at an earlier date is not reported again); its Excel copy and its document for
// the development-table service.
//
// The run replaces the date's rows and stores its own in one transaction: a database error leaves
// the table as it was. A series whose descriptor or coupon table cannot be loaded stops the run
// with the engine's message; the series before it stay stored.

#include "core/DateTime.h"
#include "mutual_runs/StockRfRun.h"
#include "svci/SvciSend.h"

namespace svci {

struct TablaDesarrolloInputs {
    QString cartera;  // text of the portfolio box ("CONSOLIDA" for the run's pairs)
    bool consolida = false;
    TDateTime fechaCierre = 0;
};

// Detenido also when a series stopped the run after others were stored (insertados says so).
mutual_runs::StockRfOutcome runTablaDesarrollo(const QString& caption, const TablaDesarrolloInputs& in,
                                               mutual_runs::MutualErrorList& errores,
                                               core::Progress& progress);

DataSet tablaDesarrolloDataSet();

// The user's company's rows of the date; 'formatoSvci': the SVCI names. Throws core::DbError.
void exportTablaDesarrollo(TDateTime fecha, bool formatoSvci, const QStringList& carteras);

}  // namespace svci
