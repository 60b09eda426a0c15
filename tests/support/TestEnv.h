#pragma once
// One line gives a test everything it needs:
//
//     TEST(Something, Works) { test::TestEnv env; ... }
//
// a fresh module registry, an in-memory database holding the whole schema as the program's
// connection, the in-memory local-SQL connection, and a scripted Ui that records every message.
// The offscreen QApplication comes from the test program's main().

#include <gtest/gtest.h>

#include <QString>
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

}  // namespace test
