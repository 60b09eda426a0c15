#pragma once
// The rows of a statement as one text, to compare what a window stored with what a test expects:
// columns joined by '|', rows by ',', NULL as "null", texts trimmed.

#include <QString>
#include <QStringList>

#include "core/db/Query.h"
#include "support/TestEnv.h"

namespace test {

inline QString tableRows(TestEnv& env, const QString& sql) {
    core::Query q = env.db().query();
    q.exec(sql);
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < q.columnNames().size(); ++c)
            cells << (q.isNull(c) ? QStringLiteral("null") : q.asString(c).trimmed());
        out << cells.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char(','));
}

}  // namespace test
