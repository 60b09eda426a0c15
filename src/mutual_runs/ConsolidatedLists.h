#pragma once
// The companies and portfolios a run covers: the pairs chosen under the run id when consolidating,
// else the user's company and the one portfolio typed. Both go into statements as bound lists.

#include <QString>
#include <QStringList>

#include "core/db/InList.h"

namespace mutual_runs {

struct ConsolidatedLists {
    QStringList empresas;
    QStringList carteras;
    // " AND <alias>.EMPRESA IN (...) AND <alias>.CARTERA IN (...)" with its parameters.
    QString condition(const QString& alias, core::Params& params) const;
};

// 'consolida': the distinct companies (identities that are no classification node) and
// portfolios (of the portfolio master) stored under the run id. Throws core::DbError.
ConsolidatedLists consolidatedLists(bool consolida, const QString& cartera);

// The stock runs' lists: the companies stored under the run id as the process's "EMPRESA" values
// (else the user's company) and the portfolios of those companies under the run id (else the one
// typed), whether or not the run consolidates. Throws core::DbError.
ConsolidatedLists stockLists(const QString& cartera);

}  // namespace mutual_runs
