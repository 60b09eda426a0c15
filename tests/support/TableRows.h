#pragma once
// The rows of a statement as one text, to compare what a window stored with what a test expects:
// columns joined by '|', rows by ',', NULL as "null", texts trimmed.

#include <QString>
#include <QStringList>

#include "core/db/Query.h"
#include "support/TestEnv.h"

namespace test {

// How a decimal column reads: as the driver's text, or to 15 significant digits.
enum class Decimals { AsText, Significant };

// One text per row, its columns joined by '|'.
inline QStringList rowTexts(TestEnv& env, const QString& sql, Decimals decimals = Decimals::AsText) {
    core::Query q = env.db().query();
    q.exec(sql);
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < q.columnNames().size(); ++c) {
            if (q.isNull(c))
                cells << QStringLiteral("null");
            else if (decimals == Decimals::Significant && q.value(c).typeId() == QMetaType::Double)
                cells << QString::number(q.asDouble(c), 'g', 15);
            else
                cells << q.asString(c).trimmed();
        }
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

inline QString tableRows(TestEnv& env, const QString& sql) {
    return rowTexts(env, sql).join(QLatin1Char(','));
}

}  // namespace test
