#pragma once
// A run's long statements on the embedded database let the windows paint. While one of these lives,
// SQLite hands 'pass' a turn every few thousand steps of its engine, also inside the one step that
// gathers or sorts a whole selection before its first row comes. Over ODBC the driver has no such
// hook and nothing changes.
//
// SQLite allows nothing on the connection from inside its own step: the pass must not run a
// statement, so it leaves the user's input for after the statement (paintPass), and a statement
// that something else started during a turn (a timer's) is refused as a database error instead of
// being run inside the step.

#include <functional>

struct sqlite3;

namespace core {

class Database;

class StatementEvents {
  public:
    StatementEvents(const Database& db, std::function<void()> pass);
    ~StatementEvents();
    StatementEvents(const StatementEvents&) = delete;
    StatementEvents& operator=(const StatementEvents&) = delete;

    // The engine's steps between two turns.
    static constexpr int kSteps = 20000;

    // A pass for the turns: the windows painted and their timers run, at most every 50 ms; clicks
    // and keys wait for the next pass of the run's own, outside the statement.
    static std::function<void()> paintPass();

    // Whether db's connection is inside a turn of its statement now: no statement may start on it.
    static bool inTurn(const Database& db);

  private:
    static int turn(void* self);

    sqlite3* handle_ = nullptr;
    std::function<void()> pass_;
    bool inPass_ = false;
};

}  // namespace core
