#pragma once
// How many operations the asset selection included for a run: the company's rows of
// YQ_SUP_TSA_INCLUYE at the date under the process whose items sit in the portfolios. A run with
// none is not started. Database errors are thrown.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"

namespace tsa {

int includedOperations(TDateTime fecha, const QString& proceso, const QString& empresa,
                       const QStringList& carteras);

}  // namespace tsa
