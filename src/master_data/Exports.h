#pragma once
// The lists the master-data windows hand to the spreadsheet export.

#include <QString>

#include "core/db/Query.h"

namespace master_data {

// Exports the statement's rows; a database error is shown.
void exportQuery(const QString& sql, const core::Params& params, const QString& title);
// The same, doing nothing when the statement has no row.
void exportWhenRows(const QString& sql, const core::Params& params, const QString& title);

}  // namespace master_data
