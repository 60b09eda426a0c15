#pragma once
// A run's long statements on the embedded database let the window's events through. While one of
// these lives, SQLite hands 'pass' a turn every few thousand steps of its engine, also inside the one
// step that gathers or sorts a whole selection before its first row comes: a run's event pass (paced
// by its progress) goes there. Over ODBC the driver has no such hook and nothing changes.
//
// A statement that the pass itself runs on the connection (another window reading) gets no turn of
// its own: the pass is not entered again from inside itself. It must not write: a run's guard
// refuses every write while the run holds the connection.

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

  private:
    static int turn(void* self);

    sqlite3* handle_ = nullptr;
    std::function<void()> pass_;
    bool inPass_ = false;
};

}  // namespace core
