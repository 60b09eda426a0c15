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

}  // namespace session
