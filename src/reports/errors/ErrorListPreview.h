#pragma once
// An error list previewed in the shared error report under the user's company heading.

#include <QString>

#include "core/db/MemTable.h"

namespace reports {

// The rows' columns that the report has (Error, Modulo ...) are copied; the rest of its columns
// stay empty. A database error of the heading is shown.
void previewErrorList(const core::MemTable& errors, const QString& title, bool exportRows = false);

}  // namespace reports
