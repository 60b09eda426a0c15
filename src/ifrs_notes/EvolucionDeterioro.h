#pragma once
// The impairment evolution: the impairment balance of every fixed-income operation item of the
// run's portfolios at 31 December of the year before and at the closing date (provision, impairment
// added to it or the larger of the two, converted into the accounting currency), kept for the items
// not valued at market whose equivalent instrument the classification places, with the movement
// split into the exchange effect and the rest; one row per balance in YQ_EVOLUCION_DETERIORO.

#include "core/DateTime.h"
#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

// 31 December of the year before the closing date's.
TDateTime openingDate(TDateTime closing);

// The work rows of the run and those of the company left by earlier days, and the result rows of
// the date.
void deleteEvolucionDeterioroRows(const NoteRun& run);

// Fills YQ_EVOLUCION_DETERIORO (Valida_Instrum_Deterioro). Amounts that cannot be converted and
// instruments that cannot be placed go to the run's error list; database errors reach the caller.
void Valida_Instrum_Deterioro(const NoteRun& run);

// The sums of the result rows of the date: opening balance, movement, write-offs, exchange
// effect, others and closing balance, in the workbook's order.
struct EvolucionTotals {
    double inicial = 0, movimiento = 0, castigo = 0, variacion = 0, otros = 0, final = 0;
};
EvolucionTotals leo_sumo_datos(const NoteRun& run);

// The two-column workbook of the totals.
bool writeEvolucionWorkbook(const QString& path, TDateTime closing, const EvolucionTotals& totals,
                            QString* error);

}  // namespace ifrs_notes
