#pragma once
// The small reads the mutual, SUSESO and SVCI runs share. Each throws core::DbError.

#include <QString>
#include <QStringList>

#include "core/db/Query.h"

namespace mutual_runs {

// The first row's first column; empty when there is no row.
QString firstText(const QString& sql, const core::Params& params);
// The first column of every row, trimmed.
QStringList allTexts(const QString& sql, const core::Params& params);

// Whether the issuer belongs to the holding of the company.
bool relatedIssuer(const QString& empresa, const QString& emisor);

}  // namespace mutual_runs
