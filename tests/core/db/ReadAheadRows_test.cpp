#include "core/db/ReadAheadRows.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <optional>
#include <vector>

#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/WorkTable.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

// A value as the reader gave it while its row was current, its text owned.
struct LiveValue {
    FieldValue::Kind kind = FieldValue::Kind::Missing;
    double number = 0;
    QString text;
};

LiveValue readLive(const WorkTableReader& reader, const ReadAheadRows::Column& c) {
    LiveValue v;
    if (c.selection < 0) {
        return v;
    }
    if (reader.isNull(c.selection)) {
        v.kind = c.date ? FieldValue::Kind::Null : FieldValue::Kind::Missing;
        return v;
    }
    if (c.date || reader.isNumber(c.selection)) {
        v.kind = FieldValue::Kind::Number;
        v.number = c.date ? reader.date(c.selection) : reader.number(c.selection);
        return v;
    }
    v.kind = FieldValue::Kind::Text;
    QByteArrayView bytes;
    v.text = reader.utf8(c.selection, bytes) ? QString::fromUtf8(bytes) : reader.text(c.selection);
    return v;
}

void expectSame(const FieldValue& kept, const LiveValue& live, const std::string& where) {
    ASSERT_EQ(kept.kind, live.kind) << where;
    // Bit for bit: a sign or the last digit of a real is kept too.
    EXPECT_EQ(std::memcmp(&kept.number, &live.number, sizeof(double)), 0) << where << ": " << kept.number;
    EXPECT_EQ(kept.text.toString(), live.text) << where;
    // An empty text is a text, not a missing value.
    EXPECT_EQ(kept.text.isNull(), live.kind != FieldValue::Kind::Text) << where;
}

// Keeps every row of 'sql' and, beside it, each value as the reader gave it live; then hands every kept
// row back, in an order other than the reading's, into values of its positions.
void expectKeptAsRead(Database& db, const QString& sql, const std::vector<ReadAheadRows::Column>& columns,
                      size_t positions) {
    ReadAheadRows kept(columns);
    std::vector<std::vector<LiveValue>> live;
    {
        WorkTableReader reader(db, sql);
        while (reader.next()) {
            kept.keep(reader);
            live.emplace_back();
            for (const ReadAheadRows::Column& c : columns) {
                live.back().push_back(readLive(reader, c));
            }
        }
    }
    ASSERT_EQ(kept.size(), live.size());
    std::vector<FieldValue> values(positions, FieldValue::ofNumber(-7));
    for (size_t n = 0; n < live.size(); ++n) {
        const size_t row = live.size() - 1 - n;
        kept.values(row, values);
        for (size_t k = 0; k < columns.size(); ++k) {
            expectSame(values[static_cast<size_t>(columns[k].position)], live[row][k],
                       "row " + std::to_string(row) + ", column " + std::to_string(k));
        }
    }
}

// Every kind of value a selection holds comes back from the rows kept as the reader gave it: NULL
// (missing, or null for a date), zero, whole numbers at and beyond four bytes, reals, dates, texts
// empty, blank, of digits, beyond ASCII and longer than a short length, and a column the selection
// lacks. Positions no column names are left alone.
TEST(ReadAheadRowsTest, EveryValueComesBackAsTheReaderGaveIt) {
    QTemporaryDir dir;
    Database db{QStringLiteral("db_read_ahead")};
    db.open(test::testDatabaseParams(dir));
    db.execute(QStringLiteral("CREATE TABLE V (K INTEGER, N NUMERIC, R REAL, T VARCHAR(400), D DATETIME)"));
    const QString longText = QString(300, QLatin1Char('x')) + QStringLiteral("ñ");
    db.execute(QStringLiteral(
                   "INSERT INTO V VALUES (1, 0, 0.0, '', '2024-06-28'), (2, NULL, NULL, NULL, NULL), "
                   "(3, 2147483647, -2147483648, ' abc ', '2024-06-28 10:30:00'), "
                   "(4, 2147483648, -2147483649, '00123', '1899-12-30'), "
                   "(5, 1000000000000000, 0.1, 'Dólar', '2024-02-29'), (6, -3, 1.5e-300, '%1', '2024-06-29'), "
                   "(7, 12.75, 1e300, '%2', '2000-01-01')")
                   .arg(QString(255, QLatin1Char('a')), longText));
    const std::vector<ReadAheadRows::Column> columns = {
        {0, 7, false}, {1, 0, false}, {2, 2, false}, {3, 3, false}, {4, 5, true},
        {-1, 6, false}, {3, 8, false}, {4, 9, false},
    };
    expectKeptAsRead(db, QStringLiteral("SELECT K, N, R, T, D FROM V ORDER BY K"), columns, 10);

    // What the embedded database holds, so that the comparison above covers each way a value is kept.
    if (!test::testsRunThroughOdbc()) {
        ReadAheadRows kept(columns);
        WorkTableReader reader(db, QStringLiteral("SELECT K, N, R, T, D FROM V ORDER BY K"));
        while (reader.next()) {
            kept.keep(reader);
        }
        std::vector<FieldValue> v(10);
        v[1] = FieldValue::ofNumber(42);
        kept.values(1, v);
        EXPECT_EQ(v[0].kind, FieldValue::Kind::Missing);
        EXPECT_EQ(v[5].kind, FieldValue::Kind::Null);
        EXPECT_EQ(v[6].kind, FieldValue::Kind::Missing);
        EXPECT_EQ(v[1].number, 42);  // no column's
        kept.values(6, v);
        EXPECT_EQ(v[3].text, longText);
        EXPECT_EQ(v[0].number, 12.75);
        kept.values(4, v);
        EXPECT_EQ(v[3].text, QStringLiteral("Dólar"));
        EXPECT_EQ(v[5].number, EncodeDate(2024, 2, 29));
    }
}

// Rows beyond one block of the store, and a row larger than a block, come back whole and in place.
TEST(ReadAheadRowsTest, RowsAcrossBlocksAndARowLargerThanABlockComeBackWhole) {
    QTemporaryDir dir;
    Database db{QStringLiteral("db_read_ahead_blocks")};
    db.open(test::testDatabaseParams(dir));
    db.execute(QStringLiteral("CREATE TABLE V (K INTEGER, T TEXT)"));
    db.execute(QStringLiteral(
        "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 3000) "
        "INSERT INTO V SELECT k, printf('%05d', k) || substr(hex(zeroblob(200)), 1, 200) FROM n"));
    db.execute(QStringLiteral("UPDATE V SET T = T || hex(zeroblob(200000)) WHERE K = 1500"));
    expectKeptAsRead(db, QStringLiteral("SELECT K, T FROM V ORDER BY K"), {{0, 0, false}, {1, 1, false}}, 2);
}

}  // namespace
