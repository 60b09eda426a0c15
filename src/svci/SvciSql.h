#pragma once
// The one-value and one-column reads the SVCI runs make. Both throw core::DbError.

#include <QStringList>

#include "core/db/Query.h"

namespace svci {

// The first row's first column; empty when there is no row.
QString firstText(const QString& sql, const core::Params& params);
// The first column of every row, trimmed.
QStringList allTexts(const QString& sql, const core::Params& params);

}  // namespace svci
