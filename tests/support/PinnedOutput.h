#pragma once
// Whole outputs compared with texts kept beside the tests (a folder's data/): every column of every
// row, so that a change of any value shows. A failing comparison prints the actual text between ACTUAL_BEGIN
// and ACTUAL_END.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include "core/db/MemTable.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"

namespace test::pinned {

// One line per row, columns joined by '|', NULL as "null"; numbers as the embedded driver gives them.
inline QString rows(TestEnv& env, const QString& sql) {
    return rowTexts(env, sql, Decimals::Significant).join(QLatin1Char('\n'));
}

inline QString rows(const core::MemTable& t) {
    QStringList out;
    for (int r : t.rows()) {
        QStringList cells;
        for (int f = 0; f < t.fieldCount(); ++f)
            cells << t.at(r, t.fieldName(f)).asString();
        out << cells.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char('\n'));
}

// `name` is the file's path below tests/.
inline void expect(const QString& actual, const QString& name) {
    QFile f(QStringLiteral(XJV_SOURCE_DIR "/tests/") + name);
    const QString want = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed()
                                                     : QStringLiteral("missing ") + f.fileName();
    EXPECT_EQ(actual.trimmed(), want) << "ACTUAL_BEGIN " << name.toStdString() << "\n"
                                      << actual.trimmed().toStdString() << "\nACTUAL_END";
}

}  // namespace test::pinned
