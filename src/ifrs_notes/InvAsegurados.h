#pragma once
// Note 13.6, investments of the insured's fund accounts: per fund (portfolio) and fund identifier,
// the units held at the closing date in the tickers of a classification, their unit value and final
// value, and the purchases and sales of the closing date's month, with a general total.

#include <QString>

#include "core/db/MemTable.h"
#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

// Whether the classification places any element.
bool asseguradosFundsExist(const QString& clasificacion);

// The grouped note by fund and identifier, empty when there is no row to note. Database errors
// reach the caller.
core::MemTable invAseguradosNote(const NoteRun& run, const QString& clasificacion);

}  // namespace ifrs_notes
