#pragma once
// The spreadsheets of all mortgage loans at a date: the master list in the supervisor's terms (one
// row per loan valued at the date) and the annex data with the appraisal in force, by portfolio or
// consolidated. Each is built in memory, one row per loan, in the columns' order. Database errors
// are thrown.

#include <QString>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace mortgage_loans {

// The loans of YQ_RES_MERCADO at the date with an appraisal starting before it.
void masterList(TDateTime fecha, core::MemTable& rows);
// The loans of YQ_RES_MERCADO at the date, of the portfolio code or of the consolidation's pairs,
// with their appraisal in force (or none at all), its amounts in the portfolio's currency too.
void annexList(TDateTime fecha, bool consolida, const QString& cartera, core::MemTable& rows);

}  // namespace mortgage_loans
