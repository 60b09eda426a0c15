#pragma once
// A table's columns written once as data: the in-memory table of a window is defined from them,
// stored rows are read into it and its rows are written back through them, so that a column
// cannot be forgotten on one of the three ways.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"

namespace session::reg {

struct Column {
    const char* name;
    core::FieldType type;
    int size = 0;
};

void defineFields(core::MemTable& table, std::span<const Column> columns);
QStringList columnNames(std::span<const Column> columns);
// Copies the query's current row into the table's row being appended or edited (by column name).
void readColumns(const core::Query& query, core::MemTable& table, std::span<const Column> columns);
// Binds ":<name>" of every column from a stored row of the table (NULL stays NULL); a text passes
// through text when given, as a store that cleans what it writes asks.
void bindColumns(core::Query& query, const core::MemTable& table, int row, std::span<const Column> columns,
                 const std::function<QString(const Column&, const QString&)>& text = {});
// A list's statement with its values (dates among them, bound as the database keeps days).
struct FilteredSql {
    QString sql;
    core::Params params;
    QList<QPair<QString, TDateTime>> days;
};
// The validity dates a list is narrowed to; an unset one does not narrow.
struct ValidityRange {
    std::optional<TDateTime> inicial;
    std::optional<TDateTime> final_;
};
// " AND Fecha_Vigencia >=:Fecha_Inicial" and " AND Fecha_Vigencia <=:Fecha_Final" for the set ends.
void appendValidityRange(FilteredSql& statement, const ValidityRange& range);

// The statement's rows in place of the table's (the table keeps its fields); the first row current.
void readRows(core::MemTable& table, std::span<const Column> columns, const FilteredSql& statement);
// The statement's parameters for an export, days as the database keeps them.
core::Params exportParams(const FilteredSql& statement);

// "INSERT INTO table (a, b, ...) VALUES (:a, :b, ...)" for the given names.
QString insertStatement(const QString& table, const QStringList& names);

}  // namespace session::reg
