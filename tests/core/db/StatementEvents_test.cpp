#include "core/db/StatementEvents.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <stdexcept>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SqliteDirect.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

class StatementEventsTest : public ::testing::Test {
  protected:
    void SetUp() override { db.open(test::testDatabaseParams(dir)); }

    // A union gathers all its rows into one set in the step that hands its first row.
    static QString unionOf(int rows) {
        return QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                   " SELECT i, 'a' AS k FROM n UNION SELECT i, 'b' FROM n")
            .arg(rows);
    }

    QTemporaryDir dir;
    Database db{QStringLiteral("db_statement_events")};
};

// The read ahead of a large union gets its turns already inside the step that gathers the union, and
// none once the hook is gone; its rows are those of a read without it. Over ODBC nothing is called.
TEST_F(StatementEventsTest, ALongReadAheadHandsThePassTurnsOnlyWhileTheHookLives) {
    const bool embedded = detail::sqliteHandle(db) != nullptr;
    int turns = 0;
    int turnsBeforeFirstRow = 0;
    int kept = 0;
    {
        const StatementEvents events(db, [&] { ++turns; });
        Query q = db.query();
        q.setDirect(true);
        q.prepare(unionOf(20000));
        q.exec();
        ASSERT_TRUE(q.next());
        turnsBeforeFirstRow = turns;
        kept = q.keepRows();
    }
    EXPECT_EQ(turnsBeforeFirstRow > 0, embedded) << turnsBeforeFirstRow;
    EXPECT_EQ(kept, embedded ? 39999 : -1);  // the first row was already handed over
    const int turnsWithHook = turns;
    Query again = db.query();
    again.setDirect(true);
    again.prepare(unionOf(20000));
    again.exec();
    EXPECT_EQ(again.keepRows(), embedded ? 40000 : -1);
    EXPECT_EQ(turns, turnsWithHook);
}

// A pass that throws stops the statement, which fails as a database error: nothing crosses SQLite.
TEST_F(StatementEventsTest, APassThatThrowsFailsTheStatement) {
    if (detail::sqliteHandle(db) == nullptr)
        GTEST_SKIP() << "no such hook over ODBC";
    const StatementEvents events(db, [] { throw std::runtime_error("pass"); });
    Query q = db.query();
    q.setDirect(true);
    q.prepare(unionOf(20000));
    q.exec();
    EXPECT_THROW(q.keepRows(), DbError);
}

// Nothing may run on the connection from inside its statement's step: a statement started during a
// turn (a window's timer) is refused as a database error, and the long statement ends as without it.
TEST_F(StatementEventsTest, AStatementStartedInsideATurnIsRefusedAndTheLongOneGoesOn) {
    if (detail::sqliteHandle(db) == nullptr)
        GTEST_SKIP() << "no such hook over ODBC";
    int refused = 0;
    int ran = 0;
    const StatementEvents events(db, [&] {
        try {
            db.query().exec(QStringLiteral("SELECT 1"));
            ++ran;
        } catch (const DbError& e) {
            EXPECT_EQ(e.driverText(), QStringLiteral("La base de datos está ocupada por un proceso en curso"));
            ++refused;
        }
    });
    Query q = db.query();
    q.setDirect(true);
    q.prepare(unionOf(20000));
    q.exec();
    EXPECT_EQ(q.keepRows(), 40000);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(ran, 0);
    // Outside a turn the connection is free again.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT 1")).toInt(), 1);
}

// The paint pass runs the windows' timers, paced, and leaves clicks and keys for later.
TEST_F(StatementEventsTest, ThePaintPassRunsTimersAtMostEveryFiftyMilliseconds) {
    const std::function<void()> pass = StatementEvents::paintPass();
    int ticks = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    pass();
    const int first = ticks;
    pass();  // at once: paced out
    EXPECT_GT(first, 0);
    EXPECT_EQ(ticks, first);
}

}  // namespace
