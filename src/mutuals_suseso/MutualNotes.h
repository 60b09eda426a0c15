#pragma once
// The mutual's IFRS notes on its fixed-income portfolio, read at every press from the valuation
// split into current and non-current and from the matured items not yet paid, for a closing date
// and a previous closing typed by the user: note 8 at amortised cost (purchase-rate values), note 9
// at fair value (market values). Database errors reach the caller.

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "mutual_runs/ConsolidatedLists.h"
#include "reports/preview/Report.h"

namespace mutuals_suseso {

enum class NotaMutual { Nota8 = 8, Nota9 = 9 };

// Summary lines (T_InformeNota8 / T_InformeNota9): per instrument name, the closing date's current
// and non-current values (suffix 1) and the previous closing's (suffix 0).
core::MemTable notaMutualResumen(NotaMutual nota, const mutual_runs::ConsolidatedLists& listas,
                                 TDateTime cierre, TDateTime anterior);
// Detail lines (T_InformeNota8Det / T_InformeNota9Det) of both dates: the financial investments
// ("IF") and the matured investments not yet paid ("IV"), with rate and days averaged.
core::MemTable notaMutualDetalle(NotaMutual nota, const mutual_runs::ConsolidatedLists& listas,
                                 TDateTime cierre, TDateTime anterior);

reports::Report notaMutualResumenReport(NotaMutual nota, const core::MemTable& lineas, const QString& cierre,
                                        const QString& anterior);
reports::Report notaMutualDetalleReport(NotaMutual nota, const core::MemTable& lineas);

// Note 8: the valuation rows of both dates to Excel.
void exportNotaMutual8(const mutual_runs::ConsolidatedLists& listas, TDateTime cierre, TDateTime anterior);

}  // namespace mutuals_suseso
