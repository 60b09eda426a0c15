#include "support/StepFault.h"

#include <dlfcn.h>
#include <sqlite3.h>

#include <QString>
#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace {

template <class Function>
Function real(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (found == nullptr) {
        std::fprintf(stderr, "StepFault: SQLite's %s is not loaded\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

using StepFunction = int (*)(sqlite3_stmt*);

StepFunction realStep() {
    static const StepFunction step = real<StepFunction>("sqlite3_step");
    return step;
}
StepFunction realReset() {
    static const StepFunction reset = real<StepFunction>("sqlite3_reset");
    return reset;
}
StepFunction realFinalize() {
    static const StepFunction finalize = real<StepFunction>("sqlite3_finalize");
    return finalize;
}

// A statement seen while a fault is armed.
struct Seen {
    bool matches = false;
    int steps = 0;        // in its current execution
    bool ended = false;   // its last step was its last: the next one starts it again
    int failedWith = 0;   // the code its faulted step returned, until it is reset
};

struct Armed {
    QString fragment;
    int k = 1;
    int code = SQLITE_IOERR;
    bool fired = false;
    int mostRows = 0;  // the most steps that gave a row in one execution
};

std::atomic<bool> armedFlag{false};
std::mutex mutex;
Armed armed;
std::unordered_map<sqlite3_stmt*, Seen> seen;
// Set while the hook runs statements of its own, which pass straight through.
thread_local bool inHook = false;

// The function behind the statement that puts the code on the connection: SQLite itself then
// records the error (code and its standard message) as its step would.
void raiseCode(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_result_error_code(context, sqlite3_value_int(arguments[0]));
}

const char kRaiseSql[] = "SELECT xjv_step_fault(?1)";

void putErrorOnConnection(sqlite3* db, int code) {
    inHook = true;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, kRaiseSql, -1, &statement, nullptr) != SQLITE_OK) {
        // Only new on this connection: creating it while statements run expires none.
        sqlite3_create_function_v2(db, "xjv_step_fault", 1, SQLITE_UTF8, nullptr, &raiseCode, nullptr, nullptr,
                                   nullptr);
        sqlite3_prepare_v2(db, kRaiseSql, -1, &statement, nullptr);
    }
    if (statement != nullptr) {
        sqlite3_bind_int(statement, 1, code);
        realStep()(statement);
        realFinalize()(statement);  // leaves the code and its message on the connection
    }
    inHook = false;
}

Seen& lookUp(sqlite3_stmt* statement) {
    auto [at, added] = seen.try_emplace(statement);
    if (added) {
        const char* sql = sqlite3_sql(statement);
        at->second.matches = sql != nullptr && QString::fromUtf8(sql).contains(armed.fragment, Qt::CaseInsensitive);
    }
    return at->second;
}

}  // namespace

extern "C" {

int sqlite3_step(sqlite3_stmt* statement) {
    if (!armedFlag.load(std::memory_order_relaxed) || inHook || statement == nullptr)
        return realStep()(statement);
    std::unique_lock lock(mutex);
    Seen& state = lookUp(statement);
    if (!state.matches) {
        lock.unlock();
        return realStep()(statement);
    }
    if (state.failedWith != 0) {
        // Stepped again after its error without a reset: SQLite starts it again.
        lock.unlock();
        sqlite3_reset(statement);
        lock.lock();
    }
    Seen& current = lookUp(statement);
    if (current.ended) {
        current.steps = 0;
        current.ended = false;
    }
    ++current.steps;
    if (!armed.fired && current.steps == armed.k) {
        armed.fired = true;
        current.failedWith = armed.code;
        current.ended = true;
        const int code = armed.code;
        lock.unlock();
        putErrorOnConnection(sqlite3_db_handle(statement), code);
        return code;
    }
    lock.unlock();
    const int rc = realStep()(statement);
    lock.lock();
    Seen& after = lookUp(statement);
    if (rc == SQLITE_ROW) {
        if (after.steps > armed.mostRows)
            armed.mostRows = after.steps;
    } else {
        after.ended = true;
    }
    return rc;
}

int sqlite3_reset(sqlite3_stmt* statement) {
    if (!armedFlag.load(std::memory_order_relaxed) || inHook || statement == nullptr)
        return realReset()(statement);
    int failedWith = 0;
    {
        std::lock_guard lock(mutex);
        auto at = seen.find(statement);
        if (at != seen.end()) {
            failedWith = at->second.failedWith;
            at->second = Seen{at->second.matches, 0, false, 0};
        }
    }
    const int rc = realReset()(statement);
    if (failedWith == 0)
        return rc;
    // A statement whose last step failed answers its reset with that error, the connection's too.
    putErrorOnConnection(sqlite3_db_handle(statement), failedWith);
    return failedWith;
}

int sqlite3_finalize(sqlite3_stmt* statement) {
    if (!armedFlag.load(std::memory_order_relaxed) || inHook || statement == nullptr)
        return realFinalize()(statement);
    int failedWith = 0;
    sqlite3* db = sqlite3_db_handle(statement);
    {
        std::lock_guard lock(mutex);
        auto at = seen.find(statement);
        if (at != seen.end()) {
            failedWith = at->second.failedWith;
            seen.erase(at);  // SQLite may hand the same address to a new statement
        }
    }
    const int rc = realFinalize()(statement);
    if (failedWith == 0)
        return rc;
    putErrorOnConnection(db, failedWith);
    return failedWith;
}

}  // extern "C"

namespace test {

StepFault::StepFault(const QString& sqlFragment, int k, int code) {
    std::lock_guard lock(mutex);
    armed = Armed{sqlFragment, k, code, false, 0};
    seen.clear();
    armedFlag.store(true);
}

StepFault::~StepFault() {
    std::lock_guard lock(mutex);
    armedFlag.store(false);
    seen.clear();
}

bool StepFault::fired() const {
    std::lock_guard lock(mutex);
    return armed.fired;
}

int StepFault::stepsSeen() const {
    std::lock_guard lock(mutex);
    return armed.mostRows;
}

}  // namespace test
