#pragma once
// Tickers and descriptors may keep one version per validity date, and a version without date. The
// one in force at a date is the latest dated on or before it, else the one without date, else the
// earliest dated after it: one version a key, so that a row joined to its versions counts once.

#include <QString>
#include <QStringList>

namespace session {

namespace detail {

// Fecha_Vig of a row and of the in-force choice equal, a version without date matching NULL.
inline QString sameValidity(const QString& row, const QString& inForce) {
    return QStringLiteral("(%1 = %2 OR (%1 IS NULL AND %2 IS NULL))").arg(row, inForce);
}

}  // namespace detail

// The validity date of the version in force among the rows (alias 'versions') that share a key,
// as an aggregate over them; NULL when the one without date is in force.
inline QString versionInForceDate(const QString& versions, const QString& date) {
    const QString vig = versions + QStringLiteral(".Fecha_Vig");
    return QStringLiteral(
               "COALESCE(MAX(CASE WHEN %1 <= %2 THEN %1 END),"
               " CASE WHEN COUNT(*) > COUNT(%1) THEN NULL ELSE MIN(%1) END)")
        .arg(vig, date);
}

// Whether 'alias''s row of 'table' is the version in force of its key ('key': the columns its
// versions share), as a condition to add to a selection (" AND ...").
inline QString versionInForceCondition(const QString& alias, const QString& table, const QStringList& key,
                                       const QString& date) {
    QStringList same;
    for (const QString& column : key)
        same << QStringLiteral("v.%1 = %2.%1").arg(column, alias);
    const QString inForce = QStringLiteral("(SELECT ") + versionInForceDate(QStringLiteral("v"), date) +
                            QStringLiteral(" FROM ") + table + QStringLiteral(" v WHERE ") +
                            same.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    return QStringLiteral(" AND ") + detail::sameValidity(alias + QStringLiteral(".Fecha_Vig"), inForce);
}

// The same choice made once for every key: a table of the key's columns and the in-force version's
// Fecha_Vig, to join on the key with versionJoinCondition where a look-up a row would cost more.
inline QString versionsInForce(const QString& table, const QStringList& key, const QString& date) {
    QStringList columns;
    for (const QString& column : key)
        columns << QStringLiteral("v.") + column;
    const QString grouped = columns.join(QStringLiteral(", "));
    return QStringLiteral("SELECT ") + grouped + QStringLiteral(", ") + versionInForceDate(QStringLiteral("v"), date) +
           QStringLiteral(" AS Fecha_Vig FROM ") + table + QStringLiteral(" v GROUP BY ") + grouped;
}

// Whether 'alias''s row is the version in force that 'versions' (a versionsInForce table) holds for
// its key, as a condition to add to a selection (" AND ...").
inline QString versionJoinCondition(const QString& alias, const QString& versions, const QStringList& key) {
    QStringList same;
    for (const QString& column : key)
        same << QStringLiteral("%1.%3 = %2.%3").arg(versions, alias, column);
    return QStringLiteral(" AND ") + same.join(QStringLiteral(" AND ")) + QStringLiteral(" AND ") +
           detail::sameValidity(alias + QStringLiteral(".Fecha_Vig"), versions + QStringLiteral(".Fecha_Vig"));
}

}  // namespace session
