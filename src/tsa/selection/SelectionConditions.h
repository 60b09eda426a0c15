#pragma once
// The conditions the selection windows add to their candidate lists and to the deletes of their
// saves: the company and portfolio of the shown scope, and the ticked filters.

#include <QString>
#include <QStringList>
#include <optional>

#include "core/db/Query.h"
#include "tsa/selection/AssetSelection.h"

namespace core {
class Ui;
}

namespace tsa {

// The pid's column (Empresa or Cartera) of the consolidation pairs in YQ_SYS_PARAM_EMPRESA.
QStringList pidColumn(const char* column, qint64 pid);
// The company and portfolio condition on the table a, with its parameters; nullopt when a
// consolidation has no pairs under the pid (the message said).
std::optional<QString> scopeCondition(const AssetSelectionScope& s, core::Params& params, core::Ui& ui);
// " AND <column> LIKE :<filter>" for each ticked filter, on the fixed-income columns of a
// (YQ_RES_MERCADO) or the equity columns (a: YQ_RES_VALORIZA_RV, c: YQ_FIN_NEM_RVARI).
QString filterCondition(const AssetSelectionScope& s, bool equity, core::Params& params);

}  // namespace tsa
