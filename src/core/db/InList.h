#pragma once
// The one way a list of codes enters an IN (...) condition: as bound parameters, or, for the rare
// statement that cannot take parameters, as quoted literals. Nobody else pastes outside text into SQL.

#include <QString>
#include <QStringList>

#include "core/db/Query.h"

namespace core {

struct InList {
    QString sql;    // "(:p0, :p1, ...)"
    Params params;  // the values under those names, to bind
};

// paramPrefix must be a plain identifier (letters, digits, '_'); anything else throws
// std::invalid_argument. An empty list gives "(NULL)", a condition that holds for no row: mind that
// "NOT IN (NULL)" holds for no row either, so a NOT IN over a list that may be empty needs its own test.
// SQL Server takes at most 2100 parameters per statement and Oracle 1000 items per list.
InList makeInList(const QString& paramPrefix, const QStringList& values);

// 'text' with single quotes doubled (NUL characters dropped).
QString quoteSqlText(const QString& text);
// "('a', 'b')"; an empty list gives "(NULL)" as makeInList does.
QString quotedInList(const QStringList& values);

}  // namespace core
