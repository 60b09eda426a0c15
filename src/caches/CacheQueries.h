#pragma once
// Reading a cache's rows: the statement on the program's connection and the typed readers that
// turn what a column holds into what the caches keep.

#include <QString>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace caches {

// A statement prepared on the program's connection, ready for its values.
core::Query prepareQuery(const QString& sql);

QString text(const core::Query& query, int column);         // NULL -> ""
QString trimmedText(const core::Query& query, int column);  // blanks around removed
double number(const core::Query& query, int column);        // NULL -> 0
double numberOrNone(const core::Query& query, int column);  // NULL -> kNoNumber
TDateTime day(const core::Query& query, int column);        // NULL -> the null date
// A folio as the number it spells, so "0123" and "123.0" key the same rows; other texts trimmed.
QString folioCanonico(const QString& folio);
// A definition text left unset: NULL, or the single blank Oracle stores for an empty text. An empty
// text itself is set (SQL Server keeps it), so trimming alone cannot tell the two apart.
template <class Column>
bool unsetText(const core::Query& query, const Column& column) {
    return query.isNull(column) || query.asString(column) == QLatin1String(" ");
}

}  // namespace caches
