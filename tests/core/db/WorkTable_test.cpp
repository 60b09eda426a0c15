#include "core/db/WorkTable.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

// The writer does not bind again a value the statement already holds: each row must still be stored
// as it was set, whether a column repeats, changes to a text of the same length, gains or loses an
// accent, or goes to NULL and back.
TEST(WorkTableWriterTest, RowsAreStoredAsSetWhenColumnsRepeatOrChange) {
    QTemporaryDir dir;
    Database db{QStringLiteral("db_work_table")};
    db.open(test::testDatabaseParams(dir));
    db.execute(QStringLiteral("CREATE TABLE W (K INTEGER, A VARCHAR(20), B NUMERIC, C DATETIME, D VARCHAR(20))"));
    const WorkTable table{"W",
                          {{"K", WorkColumnKind::Number, 0, ""},
                           {"A", WorkColumnKind::Text, 20, ""},
                           {"B", WorkColumnKind::Number, 0, ""},
                           {"C", WorkColumnKind::Date, 0, ""},
                           {"D", WorkColumnKind::Text, 20, ""}}};
    struct Row {
        QString a;
        std::optional<double> b;
        TDateTime c;
        std::optional<QString> d;
    };
    const TDateTime day = EncodeDate(2024, 6, 28);
    const TDateTime stamp = day + EncodeTime(10, 30, 0, 0);
    const Row rows[] = {
        {QStringLiteral("ab"), 1.5, day, QStringLiteral("2024-06-28")},
        {QStringLiteral("ab"), 1.5, day, QStringLiteral("2024-06-28")},
        {QStringLiteral("ba"), 2, stamp, std::nullopt},
        {QStringLiteral("Peña"), std::nullopt, stamp, QStringLiteral("x")},
        {QStringLiteral("Peña"), std::nullopt, kNullDate, QStringLiteral("x")},
        {QStringLiteral("Peño"), 0, kNullDate, std::nullopt},
        {QStringLiteral("Pena"), -0.0, day, QStringLiteral("")},
        {QStringLiteral(""), -0.0, day, QStringLiteral("")},
        {QStringLiteral("abc"), 2, stamp, QStringLiteral("Peña")},
        // The UTF-8 bytes of "Pé" read one by one as characters.
        {QStringLiteral("Pé"), 2, stamp, QStringLiteral("Pé")},
        {QStringLiteral("P\u00C3\u00A9"), 2, stamp, QStringLiteral("P\u00C3\u00A9")},
    };
    {
        WorkTableWriter writer(db, table);
        int key = 0;
        for (const Row& row : rows) {
            writer.integer(0, key++);
            writer.text(1, row.a);
            row.b ? writer.number(2, *row.b) : writer.null(2);
            writer.date(3, row.c);
            row.d ? writer.text(4, *row.d) : writer.null(4);
            writer.exec();
        }
    }
    Query q = db.query();
    q.exec(QStringLiteral("SELECT A, B, C, D FROM W ORDER BY K"));
    for (const Row& row : rows) {
        ASSERT_TRUE(q.next());
        const std::string at = row.a.toStdString();
        EXPECT_EQ(q.asString(0), row.a) << at;
        EXPECT_EQ(q.isNull(1), !row.b) << at;
        EXPECT_EQ(q.asDouble(1), row.b.value_or(0)) << at;
        EXPECT_DOUBLE_EQ(q.asDate(2), row.c) << at;
        EXPECT_EQ(q.isNull(3), !row.d) << at;
        EXPECT_EQ(q.asString(3), row.d.value_or(QString())) << at;
    }
    EXPECT_FALSE(q.next());
}

}  // namespace
