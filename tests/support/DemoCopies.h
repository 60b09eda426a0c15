#pragma once
// The demo company's portfolio made larger: copies of every row that names an operation or a
// property (folio, related folio, annulled folio, role), each copy under folios and roles of its
// own, in every table the runs read (their own work and result tables are left as they are). A
// run over n copies then meets n times the holdings of each kind, with the same masters.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"

namespace test {

namespace demo_copies {

inline QStringList texts(core::Database& db, const QString& sql) {
    core::Query q(db);
    q.exec(sql);
    QStringList out;
    while (q.next())
        out << q.asString(0);
    return out;
}

// The files' folio fields hold ten digits.
constexpr qint64 kFolioFieldLimit = 10'000'000'000;

inline bool namesACopy(const QString& column) {
    static const QStringList keys = {QStringLiteral("folio_interno"),     QStringLiteral("folio_interno_rel"),
                                     QStringLiteral("folio_interno_omd"), QStringLiteral("folio"),
                                     QStringLiteral("folio_rel"),         QStringLiteral("rol")};
    return keys.contains(column.toLower());
}

inline bool isRole(const QString& column) {
    return column.compare(QLatin1String("rol"), Qt::CaseInsensitive) == 0;
}

}  // namespace demo_copies

// Adds copies 2..copies of the demo rows (copies <= 1 adds none). Numeric folios stay numeric (copy
// k adds k times a step just above the largest folio, the same in every table), others and roles get
// "-k". A row whose key is not its folio or role (a ticker's valuation that names its last purchase)
// is not copied. Returns the tables a copy could not enter, each with the database's reason, or,
// copying nothing, the folios a copy would make wider than ten digits.
inline QStringList copyDemoPortfolio(core::Database& db, int copies) {
    using demo_copies::isRole;
    using demo_copies::namesACopy;
    QStringList refused;
    if (copies < 2)
        return refused;
    core::TransactionGuard guard(db);
    const QStringList tables = demo_copies::texts(
        db, QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'YQ_SUP_1835%'"
                " AND name NOT LIKE 'YQ_SUPER%' AND name NOT LIKE 'YQ_TEMP%' AND name NOT LIKE 'YQ_TMP%'"
                " AND name NOT LIKE 'YQ_RES_PROY%' AND name NOT LIKE 'YQ_SUP_TSA%'"
                " AND name NOT LIKE 'sqlite%' ORDER BY name"));
    struct Copied {
        QString table;
        QStringList columns, keys;
    };
    QList<Copied> copied;
    qint64 largest = 0;
    for (const QString& table : tables) {
        Copied t{table, {}, {}};
        {
            core::Query info(db);
            info.exec(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')'));
            while (info.next()) {
                t.columns << info.asString(1);
                if (namesACopy(info.asString(1)))
                    t.keys << info.asString(1);
            }
        }
        if (t.keys.isEmpty())
            continue;
        for (const QString& k : t.keys) {
            if (isRole(k))
                continue;
            largest = std::max(largest, demo_copies::texts(db, QStringLiteral(
                                                                   "SELECT COALESCE(MAX(CAST(RTRIM(%1) AS INTEGER)), 0)"
                                                                   " FROM %2 WHERE TRIM(COALESCE(%1, '')) <> ''"
                                                                   " AND RTRIM(%1) NOT GLOB '*[^0-9]*'")
                                                                   .arg(k, table))
                                            .value(0)
                                            .toLongLong());
        }
        copied << t;
    }
    // Copy k of numeric folio f is k * step + f, the step the smallest thousand above every numeric
    // folio: no two copies share a folio, and the folios of many copies still fit the files' fields
    // (with the demo's folios, some 80,000 copies).
    const qint64 step = (largest / 1000 + 1) * 1000;
    if (copies * step + largest >= demo_copies::kFolioFieldLimit) {
        refused << QStringLiteral("Folios: copy %1 of folio %2 would be %3, wider than ten digits")
                       .arg(copies)
                       .arg(largest)
                       .arg(copies * step + largest);
        return refused;
    }
    for (const Copied& t : copied) {
        const QString& table = t.table;
        const QStringList& columns = t.columns;
        const QStringList& keys = t.keys;
        QStringList named, values;
        for (const QString& k : keys)
            named << QStringLiteral("TRIM(COALESCE(%1, '')) <> ''").arg(k);
        for (const QString& c : columns) {
            if (!keys.contains(c)) {
                values << c;
            } else if (isRole(c)) {
                values << QStringLiteral(
                              "CASE WHEN TRIM(COALESCE(%1, '')) = '' THEN %1 ELSE RTRIM(%1) || '-' || :k END")
                              .arg(c);
            } else {
                values
                    << QStringLiteral(
                           "CASE WHEN TRIM(COALESCE(%1, '')) = '' THEN %1 WHEN RTRIM(%1) NOT GLOB '*[^0-9]*'"
                           " THEN CAST(CAST(RTRIM(%1) AS INTEGER) + :k * %2 AS TEXT)"
                           " ELSE RTRIM(%1) || '-' || :k END")
                           .arg(c)
                           .arg(step);
            }
        }
        const qint64 last =
            demo_copies::texts(db, QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM ") + table)
                .value(0)
                .toLongLong();
        if (last == 0)
            continue;
        core::Query copy(db);
        copy.prepare(QStringLiteral("INSERT OR IGNORE INTO ") + table + QStringLiteral(" (") +
                     columns.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
                     values.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table +
                     QStringLiteral(" WHERE rowid <= :last AND (") + named.join(QStringLiteral(" OR ")) +
                     QLatin1Char(')'));
        try {
            for (int k = 2; k <= copies; ++k) {
                copy.bind(QStringLiteral(":k"), k);
                copy.bind(QStringLiteral(":last"), last);
                copy.exec();
            }
        } catch (const core::DbError& e) {
            refused << table + QStringLiteral(": ") + e.driverText();
        }
    }
    guard.commit();
    return refused;
}

}  // namespace test
