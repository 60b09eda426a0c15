#pragma once
// Note 9.2, commitments on financial instruments: every fixed-income item of an operation whose
// transaction implies a repurchase commitment ("PACTO") that the valuation of the closing date
// holds in the run's portfolios of the user's company, with its share of the operation's invested
// amount, its agreed amount, the accrued interest in the operation's currency and its values at
// market and at the pact rate, in the chosen unit, in YQ_COMPROMISO_INSTRUM; the workbook lists
// them by transaction.

#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

void deleteCompromisoRows(const NoteRun& run);

// Fills YQ_COMPROMISO_INSTRUM (Valida_Instrum_IFRS_Compromiso). An item whose interest cannot be
// converted is an error row of the run and is left out; database errors reach the caller.
void Valida_Instrum_IFRS_Compromiso(const NoteRun& run);

// Writes the workbook of the stored rows (Crea_Informe); found says whether there was a row. A
// transaction that is not defined is an error row, and its rows are left out.
bool Crea_Informe(const QString& path, const NoteRun& run, bool& found, QString* error);

}  // namespace ifrs_notes
