#pragma once
// The rows a statement gives, each its trimmed values joined by "|", for the B12 to B14 tests that
// compare stored rows with the ones they expect.

#include <QString>
#include <QStringList>

#include "core/db/Query.h"
#include "support/TestEnv.h"

namespace test {

inline QStringList storedRows(TestEnv& env, const QString& sql) {
    core::Query q = env.db().query();
    q.exec(sql);
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.columnNames().size(); ++i)
            values << q.asString(i).trimmed();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

}  // namespace test
