#pragma once
// What the notes 7 and 8 of Circular 3717 print and export from the engine's rows: the summary per
// portfolio and the detail per kind of line, portfolio and instrument name, in the memory tables
// the reports read; and the Excel copy of the note's rows.

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "mutual_runs/ConsolidatedLists.h"
#include "reports/preview/Report.h"

namespace mutuals_suseso {

// Note 7 summary lines (T_InformeNota8): per portfolio description, the closing date's amounts
// (suffix 1) and the previous closing's (suffix 0). Throws core::DbError.
core::MemTable nota7Resumen(const mutual_runs::ConsolidatedLists& listas, TDateTime cierre,
                            TDateTime anterior);
// Note 7 detail lines (T_InformeNota8Det): financial investments current and non-current, matured
// and unpaid investments. Throws core::DbError.
core::MemTable nota7Detalle(const mutual_runs::ConsolidatedLists& listas, TDateTime cierre);
// Note 8 lines (T_InformeNota9Det): financial investments, matured and unpaid investments and
// equity holdings. Throws core::DbError.
core::MemTable nota8Detalle(const mutual_runs::ConsolidatedLists& listas, TDateTime cierre,
                            TDateTime anterior);

// The printed reports over those tables (thousands where the note prints thousands).
reports::Report nota7ResumenReport(const core::MemTable& lineas, TDateTime cierre, TDateTime anterior);
reports::Report nota7DetalleReport(const core::MemTable& lineas);
reports::Report nota8ResumenReport(const core::MemTable& lineas, TDateTime cierre, TDateTime anterior);
reports::Report nota8DetalleReport(const core::MemTable& lineas, TDateTime cierre);

// Every row of the note at the closing for the selection, to Excel under 'titulo'.
void exportNota3717(const QString& nota, const mutual_runs::ConsolidatedLists& listas, TDateTime cierre,
                    const QString& titulo);

}  // namespace mutuals_suseso
