// Two sessions on one database file: the program's and another process's.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <future>
#include <thread>

#include "core/db/Database.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/DbError.h"
#include "core/db/LockWait.h"
#include "core/db/TransactionGuard.h"
#include "SqliteShell.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

const char* const kSecondSessionDb = "XJV_SECOND_SESSION_DB";

ConnectionParams fileParams(const QString& path, bool create = false) {
    ConnectionParams params;
    params.driverKind = QStringLiteral("SQLITE");
    params.database = path;
    params.createIfMissing = create;
    params.throughOdbc = test::testsRunThroughOdbc();
    return params;
}

// A read of the current value, then a write that depends on it: what a process's steps do, and
// what goes wrong when the other session writes between the two.
void countInTurns(Database& db, const QString& who, int times) {
    for (int i = 0; i < times; ++i) {
        TransactionGuard guard(db);
        const int value = db.scalar(QStringLiteral("SELECT V FROM CONTADOR")).toInt() + 1;
        QThread::usleep(300);  // the other session's turn to try
        db.execute(QStringLiteral("UPDATE CONTADOR SET V = :v"), {{":v", value}});
        db.execute(QStringLiteral("INSERT INTO BITACORA (QUIEN, V) VALUES (:quien, :v)"),
                   {{":quien", who}, {":v", value}});
        guard.commit();
    }
}

constexpr int kTurns = 200;

TEST(DatabaseSessionsTest, TwoProcessesWriteInTurnsAndTheFileStaysWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.sqlite"));
    Database db(QStringLiteral("session_one"));
    db.open(fileParams(path, true));
    db.execute(QStringLiteral("CREATE TABLE CONTADOR (V INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO CONTADOR (V) VALUES (0)"));
    db.execute(QStringLiteral("CREATE TABLE BITACORA (QUIEN VARCHAR(10), V INTEGER)"));

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kSecondSessionDb), path);
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=DatabaseSessionsTest.DISABLED_SecondSession"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(second.waitForStarted(10000));
    // Both at work at once: start when the second session has written its first turn.
    QElapsedTimer clock;
    clock.start();
    while (db.scalar(QStringLiteral("SELECT COUNT(*) FROM BITACORA")).toInt() == 0 && clock.elapsed() < 30000 &&
           second.state() == QProcess::Running) {
        QThread::msleep(5);
    }
    EXPECT_NO_THROW(countInTurns(db, QStringLiteral("uno"), kTurns));
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT V FROM CONTADOR")).toInt(), 2 * kTurns);
    // No turn read a value the other had already taken.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(DISTINCT V) FROM BITACORA")).toInt(), 2 * kTurns);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM BITACORA WHERE QUIEN = 'dos'")).toInt(), kTurns);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// The other process of the test above; run only by it.
TEST(DatabaseSessionsTest, DISABLED_SecondSession) {
    const QString path = qEnvironmentVariable(kSecondSessionDb);
    ASSERT_FALSE(path.isEmpty());
    Database db(QStringLiteral("session_two"));
    db.open(fileParams(path));
    EXPECT_NO_THROW(countInTurns(db, QStringLiteral("dos"), kTurns));
}

TEST(DatabaseSessionsTest, AWriteWaitsForABusyDatabaseThenSaysSoAndLeavesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.sqlite"));
    ConnectionParams params = fileParams(path, true);
    params.busyTimeoutMilliseconds = 800;
    Database db(QStringLiteral("busy_session"));
    db.open(params);
    db.execute(QStringLiteral("CREATE TABLE T (A INTEGER)"));

    test::SqliteShell other(path);
    ASSERT_EQ(other.run(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO T VALUES (9);")), QString());
    QElapsedTimer clock;
    clock.start();
    try {
        TransactionGuard guard(db);
        db.execute(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
        db.execute(QStringLiteral("INSERT INTO T (A) VALUES (2)"));
        guard.commit();
        ADD_FAILURE() << "the write went through while another process was writing";
    } catch (const DbError& e) {
        EXPECT_GE(clock.elapsed(), 700);
        // At most the wait the session allows, on either driver (the ODBC one once waited twice it).
        EXPECT_LT(clock.elapsed(), 1500);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("La base de datos está ocupada por otro proceso")))
            << e.message().toStdString();
        // Error lists take the driver's text alone: it must be the Spanish one too.
        EXPECT_EQ(e.driverText().toStdString(), "La base de datos está ocupada por otro proceso");
        EXPECT_FALSE(e.message().contains(QStringLiteral("locked"))) << e.message().toStdString();
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(other.run(QStringLiteral("ROLLBACK;")), QString());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);

    // Once the other is done, the same write goes through.
    TransactionGuard guard(db);
    db.execute(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
    guard.commit();
    EXPECT_EQ(other.run(QStringLiteral("SELECT COUNT(*) FROM T;")).trimmed(), QStringLiteral("1"));
}

// Another session, on a thread of its own, that holds the write lock for a while (one row written
// in an open transaction), then commits or rolls back.
class LockHolder {
  public:
    LockHolder(const QString& path, int holdMs, bool commits) {
        std::promise<bool> locked;
        std::future<bool> lockTaken = locked.get_future();
        thread_ = std::thread([path, holdMs, commits, locked = std::move(locked)]() mutable {
            bool lockTold = false;
            try {
                Database other(QStringLiteral("lock_holder"));
                ConnectionParams params = fileParams(path);
                params.throughOdbc = false;
                other.open(params);
                other.StartTransaction();
                other.execute(QStringLiteral("INSERT INTO T (A) VALUES (9)"));
                locked.set_value(true);
                lockTold = true;
                QThread::msleep(static_cast<unsigned long>(holdMs));
                if (commits)
                    other.Commit();
                else
                    other.Rollback();
            } catch (const DbError& e) {
                qWarning("the other session failed: %s", e.what());
                if (!lockTold)
                    locked.set_value(false);
            }
        });
        EXPECT_TRUE(lockTaken.get()) << "the other session took no lock";
    }
    ~LockHolder() { thread_.join(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

  private:
    std::thread thread_;
};

// What a load does: it reads what is stored, then writes in the same transaction. Its write must
// wait as a plain write does, and the other session's commit must not make it fail (a transaction
// that read first can wait for neither).
TEST(DatabaseSessionsTest, ALoadUnderAnotherSessionsLockWaitsForItAndStores) {
    const struct {
        const char* name;
        int holdMs;  // of a wait of 1000 ms: past the half the ODBC driver once got
        bool commits;
        bool reads;  // a load; else a plain write
    } cases[] = {
        {"a write, held longer than half the wait", 700, false, false},
        {"a load, held longer than half the wait", 700, false, true},
        {"a load, the other session commits during the wait", 300, true, true},
        {"a write, the other session commits during the wait", 300, true, false},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("demo.sqlite"));
        ConnectionParams params = fileParams(path, true);
        params.busyTimeoutMilliseconds = 1000;
        Database db(QStringLiteral("loading_session"));
        db.open(params);
        db.execute(QStringLiteral("CREATE TABLE T (A INTEGER)"));

        {
            const LockHolder other(path, c.holdMs, c.commits);
            try {
                if (c.reads) {
                    TransactionGuard guard(db);
                    const int stored = db.scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt();
                    db.execute(QStringLiteral("INSERT INTO T (A) VALUES (:a)"), {{":a", stored + 1}});
                    guard.commit();
                } else {
                    db.execute(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
                }
            } catch (const DbError& e) {
                ADD_FAILURE() << c.name << ": " << e.message().toStdString();
            }
        }
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE A <> 9")).toInt(), 1) << c.name;
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE A = 9")).toInt(), c.commits ? 1 : 0)
            << c.name;
        // It read after the other's commit: what it wrote counts the other's row.
        if (c.reads)
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT MAX(A) FROM T WHERE A <> 9")).toInt(), c.commits ? 2 : 1)
                << c.name;
    }
}

TEST(DatabaseSessionsTest, AWaitForAnotherSessionsLockIsToldWhenItBeginsWhileItLastsAndWhenItEnds) {
    if (test::testsRunThroughOdbc()) {
        GTEST_SKIP() << "over ODBC the wait happens inside the driver, which tells nothing";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.sqlite"));
    Database db(QStringLiteral("waiting_session"));
    db.open(fileParams(path, true));
    db.execute(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    using Wait = LockWaitListener::Wait;
    std::vector<Wait> told;
    const LockWaitListener listener([&told](Wait wait) {
        // One mark for the whole of the wait's continuing.
        if (wait != Wait::Continues || told.empty() || told.back() != Wait::Continues)
            told.push_back(wait);
    });
    const std::vector<Wait> oneWait{Wait::Begins, Wait::Continues, Wait::Ends};

    db.execute(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
    EXPECT_TRUE(told.empty()) << "nothing to wait for";
    {
        const LockHolder other(path, 200, true);
        TransactionGuard guard(db);
        EXPECT_EQ(told, oneWait) << "the transaction waits as it begins";
        db.execute(QStringLiteral("INSERT INTO T (A) VALUES (2)"));
        guard.commit();
    }
    {
        const LockHolder other(path, 200, true);
        db.execute(QStringLiteral("INSERT INTO T (A) VALUES (3)"));
    }
    EXPECT_EQ(told.size(), 2 * oneWait.size()) << "a write outside a transaction waits too";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 5);
}

// A write that must not hold the user (a report's view audit) gives up on another session's lock
// after its own short wait, told to nobody, whatever the connection's time-out; after it the
// connection waits its time again.
TEST(DatabaseSessionsTest, ABriefWaitGivesUpBeforeTheConnectionsTimeOutWithoutAWord) {
    if (test::testsRunThroughOdbc()) {
        GTEST_SKIP() << "over ODBC the wait happens inside the driver";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.sqlite"));
    ConnectionParams params = fileParams(path, true);
    params.busyTimeoutMilliseconds = 60000;
    Database db(QStringLiteral("briefly_waiting_session"));
    db.open(params);
    db.execute(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    int told = 0;
    const LockWaitListener listener([&told](LockWaitListener::Wait) { ++told; });
    {
        // Released long before the connection's time-out: a full wait would end in a stored row.
        const LockHolder other(path, 1000, false);
        const BriefLockWait brief(db, 0);
        EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO T (A) VALUES (1)")), DbError);
        EXPECT_THROW(TransactionGuard{db}, DbError);
    }
    EXPECT_EQ(told, 0);
    EXPECT_EQ(db.lockWait()->fullWaits(), 0);
    EXPECT_FALSE(db.InTransaction());
    {
        const LockHolder other(path, 100, false);
        db.execute(QStringLiteral("INSERT INTO T (A) VALUES (2)"));
    }
    EXPECT_EQ(db.lockWait()->fullWaits(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT A FROM T")).toInt(), 2);
}

TEST(DatabaseSessionsTest, TheOpenDatabaseFilesAreKnownByAnySpelling) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("otra"));
    const QString path = dir.filePath(QStringLiteral("demo.sqlite"));
    {
        Database db(QStringLiteral("known_files"));
        db.open(fileParams(path, true));
        const struct {
            QString path;
            bool known;
        } cases[] = {
            {path, true},
            {dir.filePath(QStringLiteral("otra/../demo.sqlite")), true},
            {path + QStringLiteral("-wal"), true},
            {path + QStringLiteral("-shm"), true},
            {path + QStringLiteral("-journal"), true},
            {dir.filePath(QStringLiteral("otra/demo.sqlite")), false},
            {dir.filePath(QStringLiteral("demo.sqlite.csv")), false},
            {dir.path(), false},
            {QString(), false},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(isFileOfOpenDatabase(c.path), c.known) << c.path.toStdString();
        }
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        EXPECT_TRUE(isFileOfOpenDatabase(QStringLiteral("demo.sqlite-wal")));
        QDir::setCurrent(previous);
    }
    EXPECT_FALSE(isFileOfOpenDatabase(path));
}

}  // namespace
