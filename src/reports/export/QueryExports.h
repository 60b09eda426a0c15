#pragma once
// A statement's rows handed to the spreadsheet export from a window's export button.

#include <QString>

#include "core/db/Query.h"

namespace reports {

// Exports the statement's rows under the title; a database error or a file that cannot be written
// is shown to the user.
void exportQueryRows(const QString& sql, const core::Params& params, const QString& title);
// The same, doing nothing when the statement has no row.
void exportQueryWhenRows(const QString& sql, const core::Params& params, const QString& title);

}  // namespace reports
