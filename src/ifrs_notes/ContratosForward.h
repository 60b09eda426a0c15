#pragma once
// Note 8.2.6, forward contracts: every forward of the run's portfolios of the user's company that
// the valuation of the closing date holds, placed (supervisor's codes, counterparty, rating),
// valued again at the closing date's market data and stored in YQ_TEMP_NOTA_8_2_6 in its own
// units; the workbook lists them with a total after each operation type.

#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

// The rows of the closing date and the user's company.
void deleteContratosForwardRows(const NoteRun& run);

// Fills YQ_TEMP_NOTA_8_2_6. A contract that cannot be placed or valued is an error row of the run
// and is left out; database errors reach the caller.
void Valida_Contratos_Forward(const NoteRun& run);

// Writes the workbook of the stored rows in the run's unit; found says whether there was a row.
bool writeContratosForwardWorkbook(const QString& path, const NoteRun& run, bool& found, QString* error);

}  // namespace ifrs_notes
