#pragma once
// The whole output of a run (every column of every row it stored, its error list, its file) held
// against a text kept beside the tests, read by hand once: a restructured run must leave it as it
// was. Numbers are written alike whichever driver read them.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "support/TestEnv.h"

namespace test {

inline QString pinnedCell(const QString& text) {
    bool number = false;
    const double value = text.toDouble(&number);
    return number ? QString::number(value, 'g', 15) : text;
}

// One line per row: the columns as name=value, joined by '|'; NULL as "null".
inline QString pinnedRows(TestEnv& env, const QString& sql) {
    core::Query q = env.db().query();
    q.exec(sql);
    QStringList out;
    while (q.next()) {
        QStringList cells;
        const QStringList names = q.columnNames();
        for (int c = 0; c < names.size(); ++c)
            cells << names[c].toUpper() + u'=' +
                         (q.isNull(c) ? QStringLiteral("null") : pinnedCell(q.asString(c)));
        out << cells.join(u'|');
    }
    return out.join(u'\n');
}

inline QString pinnedRows(const core::MemTable& t) {
    QStringList out;
    for (int r : t.rows()) {
        QStringList cells;
        for (int c = 0; c < t.fieldCount(); ++c)
            cells << t.fieldName(c) + u'=' + pinnedCell(t.at(r, c).asString());
        out << cells.join(u'|');
    }
    return out.join(u'\n');
}

// 'relative': below the source folder, e.g. "tests/svci/data/StockRv.txt".
inline void expectPinned(const QString& actual, const QString& relative) {
    QFile file(sourcePath(relative));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    const QString expected = QString::fromUtf8(file.readAll());
    EXPECT_EQ(actual.trimmed().toStdString(), expected.trimmed().toStdString()) << relative.toStdString();
}

}  // namespace test
