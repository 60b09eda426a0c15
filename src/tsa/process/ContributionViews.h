#pragma once
// What each operation contributed to a run of the adequacy test, and the contributions by
// instrument compared with those of an earlier run.

#include <QString>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace tsa {

// Replaces the window's rows of YQ_TEMP_RES_APORTE with one row per operation of the run that has
// its contribution row, and returns them ordered by folio, item and transaction.
core::MemTable Seleccion_Aporte_Detallado(TDateTime fecha, bool cbr, const QString& proceso);

// The contributions by instrument of the date beside those of the earlier date (a flow of the
// earlier date counts only when the later date has the same coupon of the same operation).
core::MemTable Seleccion_Aporte_Resumido(TDateTime fecha, TDateTime anterior, bool cbr,
                                         const QString& proceso);

// The present values, sufficiency and rate of return of a date's month summary, summed over its months.
struct TotalesSuficiencia {
    double vpActivos = 0, vpPasivos = 0, suficiencia = 0, tir = 0;
};
TotalesSuficiencia totalesDelResumen(TDateTime fecha, bool cbr, const QString& proceso);

}  // namespace tsa
