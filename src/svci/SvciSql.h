#pragma once
// What the SVCI runs share: the one-value and one-column reads (both throw core::DbError) and the
// check of the portfolio and closing date a run starts with.

#include <QStringList>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "mutuals_suseso/StockRfRun.h"

namespace svci {

// The first row's first column; empty when there is no row.
QString firstText(const QString& sql, const core::Params& params);
// The first column of every row, trimmed.
QStringList allTexts(const QString& sql, const core::Params& params);

// An empty portfolio box or a null date is refused with the frame's message; the control to focus
// goes into 'out'.
bool inputsValid(const QString& caption, const QString& cartera, TDateTime fecha,
                 mutuals_suseso::StockRfOutcome& out);

}  // namespace svci
