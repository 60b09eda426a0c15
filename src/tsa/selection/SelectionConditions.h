#pragma once
// The conditions the selection windows add to their candidate lists and to the deletes of their
// saves: the company and portfolio of the shown scope, and the ticked filters.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/db/MemTable.h"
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

// A field of an in-memory list: name, type and text width.
struct FieldDef {
    const char* name;
    core::FieldType type;
    int size = 0;
};
void addFields(core::MemTable& table, std::initializer_list<FieldDef> fields);

// Appends the query's rows to the table, each field from the result column of its name (or of the
// name that renamed maps the lower-case column to); rowLoaded follows each row.
void appendQueryRows(core::Query& q, core::MemTable& t, const QHash<QString, QString>& renamed,
                     const std::function<void(int, int)>& rowLoaded = {});

// Deletes the marks of YQ_SUP_TSA_INCLUYE that a save of the shown scope replaces: of the closing
// date, company and process, the forwards and the fixed-income operations of the listed portfolios
// (with the ticked filters) and, with allPages, also their equities and real estate and every
// other-flow mark. Runs in the caller's transaction. Throws DbError.
void deleteListedMarks(const AssetSelectionScope& s, const QStringList& carteras, bool allPages);

}  // namespace tsa
