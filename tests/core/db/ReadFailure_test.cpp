// A step that fails part way through a read is a database error on every way of reading rows, never
// the end of the rows.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "support/StepFault.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

const int kRows = 4;

struct Code {
    int code;
    const char* name;
};
const Code kCodes[] = {{SQLITE_IOERR, "I/O error"}, {SQLITE_BUSY, "busy"}, {SQLITE_CORRUPT, "corrupt"}};

// The steps that matter: the 2nd row, the last row, and the step that would have said "no more rows".
const int kSteps[] = {2, kRows, kRows + 1};

class ReadFailureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db.open(test::testDatabaseParams(dir));
        db.execute(QStringLiteral("CREATE TABLE READS (K INTEGER, V VARCHAR(10))"));
        for (int k = 1; k <= kRows; ++k)
            db.execute(QStringLiteral("INSERT INTO READS (K, V) VALUES (:k, :v)"), {{":k", k}, {":v", "v"}});
    }

    // Runs 'read' (which gives the rows it read) with its statement's k-th step failing with 'code':
    // a DbError that says what failed and names the statement. Over ODBC, SQLite's driver steps every
    // row as the statement runs, where a busy database is waited for and the statement run again:
    // then every row is read.
    void expectToldAsError(const char* path, const QString& sql, const std::function<int()>& read) {
        for (const Code& code : kCodes) {
            for (const int k : kSteps) {
                SCOPED_TRACE(testing::Message() << path << ", step " << k << ", " << code.name);
                test::StepFault fault(sql, k, code.code);
                try {
                    const int rows = read();
                    if (code.code == SQLITE_BUSY && test::testsRunThroughOdbc())
                        EXPECT_EQ(rows, kRows);
                    else
                        ADD_FAILURE() << "the read ended without an error after " << rows << " rows";
                } catch (const DbError& error) {
                    EXPECT_TRUE(error.message().startsWith(failureSentence(db.kind(), QString::number(code.code))))
                        << error.what();
                    EXPECT_EQ(error.sql(), sql);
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
        // Fired once: the same statement run again, and another of the same text, read every row.
        q.exec();
        EXPECT_EQ(readAll(q), kRows);
        Query again = db.query();
        again.exec(kSelect);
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

}  // namespace
