#pragma once
// One line gives a test everything it needs:
//
//     TEST(Something, Works) { test::TestEnv env; ... }
//
// a fresh module registry, a new database holding the whole schema as the program's connection
// (see testDatabaseParams), the in-memory local-SQL connection, and a scripted Ui that records every message.
// The offscreen QApplication comes from the test program's main().

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "core/ScriptedUi.h"
#include "core/db/Database.h"
#include "session/ModuleRegistry.h"

namespace test {

class TestEnv {
  public:
    enum Data { SchemaOnly, WithDemoData };

    explicit TestEnv(Data data = SchemaOnly);
    ~TestEnv();
    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    core::Database& db();
    core::ScriptedUi& ui() { return ui_; }

    // Runs a few statements separated by ';' (the rows a test needs).
    void exec(const QString& sql);

  private:
    QTemporaryDir dbDir_;
    std::unique_ptr<session::ModuleRegistry> registry_;
    core::ScriptedUi ui_;
    core::Ui* previousUi_ = nullptr;
};

// For tests that prefer a fixture class: TEST_F(DbTest, ...)
class DbTest : public ::testing::Test {
  protected:
    TestEnv env;
};

QString sourcePath(const QString& relative);  // a path inside the source tree

// The database a test runs on: SQLite in memory through Qt's SQLite driver or, with the environment
// variable XJV_TEST_DB=odbc, a new SQLite file in dir through Qt's ODBC driver and SQLite's ODBC
// driver, the path the program takes to SQL Server and Oracle. Either way the dialect is SQLite.
bool testsRunThroughOdbc();
core::ConnectionParams testDatabaseParams(const QTemporaryDir& dir);

// A database file 'fileName' in 'dir' that another session can open too, on this pass's connection;
// a write waits 'busyMilliseconds' for another session's lock.
core::ConnectionParams sharedFileParams(const QTemporaryDir& dir, const QString& fileName, int busyMilliseconds);

}  // namespace test
