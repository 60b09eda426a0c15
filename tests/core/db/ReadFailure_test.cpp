// A step that fails part way through a read is a database error on every way of reading rows, never
// the end of the rows.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/LocalSql.h"
#include "core/db/LookupStatement.h"
#include "core/db/Query.h"
#include "core/db/SqlScript.h"
#include "core/db/WorkTable.h"
#include "support/StepFault.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

const int kRows = 4;

struct Code {
    int code;
    const char* name;
};
const Code kCodes[] = {
    {SQLITE_IOERR, "I/O error"}, {SQLITE_BUSY, "busy"}, {SQLITE_CORRUPT, "corrupt"}, {SQLITE_NOMEM, "out of memory"}};

class ReadFailureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db.open(test::testDatabaseParams(dir));
        db.execute(QStringLiteral("CREATE TABLE READS (K INTEGER, V VARCHAR(10))"));
        for (int k = 1; k <= kRows; ++k)
            db.execute(QStringLiteral("INSERT INTO READS (K, V) VALUES (:k, :v)"), {{":k", k}, {":v", "v"}});
    }

    // Runs 'read' (which gives the rows it read) with the k-th step of the statement holding
    // 'fragment' failing with 'code': a DbError that says what failed and names the statement. Over ODBC, SQLite's driver steps every
    // row as the statement runs, where a busy database is waited for and the statement run again:
    // then every row is read.
    void expectToldAsError(const char* path, const QString& fragment, const std::function<int()>& read,
                           int rows = kRows) {
        std::vector<int> steps{2, rows, rows + 1};
        if (rows == 1)
            steps = {1};  // a statement read for its first row alone
        for (const Code& code : kCodes) {
            for (const int k : steps) {
                SCOPED_TRACE(testing::Message() << path << ", step " << k << ", " << code.name);
                test::StepFault fault(fragment, k, code.code);
                try {
                    const int read_ = read();
                    if (code.code == SQLITE_BUSY && test::testsRunThroughOdbc())
                        EXPECT_EQ(read_, rows);
                    else
                        ADD_FAILURE() << "the read ended without an error after " << read_ << " rows";
                } catch (const DbError& error) {
                    EXPECT_TRUE(error.message().contains(failureSentence(db.kind(), QString::number(code.code))))
                        << error.what();
                    EXPECT_TRUE(error.sql().contains(fragment, Qt::CaseInsensitive)) << error.what();
                }
                EXPECT_TRUE(fault.fired());
            }
        }
    }

    QTemporaryDir dir;
    Database db{QStringLiteral("db_read_failure")};
};

const QString kSelect = QStringLiteral("SELECT K, V FROM READS ORDER BY K");

int readAll(Query& q) {
    int rows = 0;
    while (q.next())
        ++rows;
    return rows;
}

TEST_F(ReadFailureTest, TheHookFailsTheChosenStepOnceAndCountsTheRows) {
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "through Qt");
        test::StepFault fault(QStringLiteral("from reads order"), 3);
        Query q = db.query();
        q.setDirect(direct);
        q.prepare(kSelect);
        int rows = 0;
        try {
            q.exec();
            while (q.next())
                ++rows;
            ADD_FAILURE() << "no error";
        } catch (const DbError&) {
            // SQLite's ODBC driver steps every row as the statement runs.
            EXPECT_EQ(rows, test::testsRunThroughOdbc() ? 0 : 2);
        }
        EXPECT_TRUE(fault.fired());
        // Fired once: the same statement run again reads every row, and so does the next query of
        // that text, which takes the statement the failed one left to the connection.
        q.exec();
        EXPECT_EQ(readAll(q), kRows);
        q = db.query();
        Query again = db.query();
        again.setDirect(direct);
        again.prepare(kSelect);
        again.exec();
        EXPECT_EQ(readAll(again), kRows);
        EXPECT_EQ(fault.stepsSeen(), kRows);
    }
    test::StepFault never(QStringLiteral("NO SUCH STATEMENT"), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM READS")).toInt(), kRows);
    EXPECT_FALSE(never.fired());
}

TEST_F(ReadFailureTest, AQueryTellsAFailingStepOnEveryWayOfReadingItsRows) {
    expectToldAsError("next", kSelect, [&] {
        Query q = db.query();
        q.exec(kSelect);
        return readAll(q);
    });
    expectToldAsError("prepared, next", kSelect, [&] {
        Query q = db.query();
        q.prepare(kSelect);
        q.exec();
        return readAll(q);
    });
    expectToldAsError("scrollable", kSelect, [&] {
        Query q = db.query();
        q.setForwardOnly(false);
        q.exec(kSelect);
        return readAll(q);
    });
    expectToldAsError("direct", kSelect, [&] {
        Query q = db.query();
        q.setDirect(true);
        q.prepare(kSelect);
        q.exec();
        return readAll(q);
    });
    expectToldAsError("kept rows", kSelect, [&] {
        Query q = db.query();
        q.setDirect(true);
        q.prepare(kSelect);
        q.exec();
        q.keepRows();
        return readAll(q);
    });
}

// Every other way the database layer reads rows, on both connections where it has both.
TEST_F(ReadFailureTest, EveryOtherReaderTellsAFailingStep) {
    expectToldAsError("selection into a memory table", kSelect,
                      [&] { return core::selectFrom(db.handle(), kSelect).recordCount(); });
    expectToldAsError("cursor over a selection", kSelect, [&] {
        SelectCursor cursor(db.handle(), kSelect);
        int rows = 0;
        for (cursor.first(); !cursor.eof(); cursor.next())
            ++rows;
        return rows;
    });
    expectToldAsError("work table reader", kSelect, [&] {
        WorkTableReader reader(db, kSelect);
        int rows = 0;
        while (reader.next())
            ++rows;
        return rows;
    });
    const QString lookUp = QStringLiteral("SELECT V FROM READS WHERE K = :k");
    // Qt's ODBC driver hands the statement on with '?' for each name.
    expectToldAsError(
        "look-up", QStringLiteral("SELECT V FROM READS WHERE K ="),
        [&] {
            LookupStatement statement(db, lookUp, {QStringLiteral(":k")});
            statement.bind(0, 3.0);
            return statement.first() ? 1 : 0;
        },
        1);
}

// The column lists a reader asks for: one read in part would leave columns out in silence.
TEST_F(ReadFailureTest, ColumnListsTellAFailingStep) {
    db.execute(QStringLiteral("CREATE TABLE DAYS (K INTEGER, D1 DATE, D2 DATE)"));
    db.execute(QStringLiteral("INSERT INTO DAYS (K, D1, D2) VALUES (1, '2024-09-08', '2024-09-09')"));
    if (!test::testsRunThroughOdbc()) {  // the declared types are asked of SQLite's own driver only
        expectToldAsError(
            "declared types of a selection", QStringLiteral("PRAGMA table_info"),
            [&] { return core::selectFrom(db.handle(), QStringLiteral("SELECT K, D1, D2 FROM DAYS")).fieldCount(); },
            3);
        // The script's own statement, once the columns are read, is told as the script's.
        expectToldAsError(
            "date columns of a script's tables", QStringLiteral("pragma_table_info"),
            [&] {
                runSqlText(db, QStringLiteral("INSERT INTO DAYS (K, D1, D2) VALUES (2, '2024-01-01', NULL);"));
                return 2;
            },
            2);
    }
}

}  // namespace
