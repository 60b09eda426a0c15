#pragma once
// Note 13.1, the movement of the investment portfolio over the year up to a closing date: the
// reconciliation book's month-end rows of the run's portfolios with the previous year end's market
// values, corrected (affiliates, draws, prepayments, indexation counted as interest, cash
// equivalents), summed per position, labelled by valuation (fair value, amortised cost or the CUI
// portfolios) and summed into the note's sixteen lines. The work tables hold one run for the whole
// database; the detail export reads the labelled positions the last run left.

#include <QString>
#include <vector>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

struct MovimientoOptions {
    QString motivoSorteo, motivoPrepago;  // operation motives of draws and prepayments
    QString clasifResultado;              // instruments whose fair-value change goes to profit or loss
    QString clasifFilial;                 // instruments excluded when issued by the holding's companies
    QString clasifCui;                    // portfolios of the CUI column
    QString caption;                      // the window's, for the warning of an old reconciliation book
};

// 31 January of the closing date's year.
TDateTime firstMonthEnd(TDateTime closing);

// Empties the note's work tables, which carry no run key.
void deleteMovimientoRows();

// Fills the work tables up to the note's lines. A stop asked for returns early, leaving the rows to
// the caller's rollback; database errors reach the caller.
void Genera_Movimiento_Cartera(const NoteRun& run, const MovimientoOptions& options);

// The final statement of the lines in the unit: ITEM, DESCRIPCION, COLUMNA, VALOR_RAZONABLE,
// COSTO_AMORTIZADO and CUI, one row per line ordered by ITEM.
QString movimientoLinesSql(AmountUnit unit);

// "Movimiento Cartera Inversiones al ddmmyy" with the unit.
QString movimientoTitle(TDateTime closing, AmountUnit unit);

// The detail of one column (0 fair value, 1 amortised cost, 2 CUI) position by position, from the
// labelled positions of the last run, sorted, with each position's control total and difference.
// Database errors reach the caller.
core::MemTable movimientoDetalle(TDateTime closing, int option, const QString& clasifResultado,
                                 core::Progress* progress);
QString movimientoDetalleTitle(TDateTime closing, int option);

}  // namespace ifrs_notes
