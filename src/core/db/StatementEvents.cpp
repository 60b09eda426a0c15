#include "core/db/StatementEvents.h"

#include <sqlite3.h>

#include "core/db/SqliteDirect.h"

namespace core {

StatementEvents::StatementEvents(const Database& db, std::function<void()> pass)
    : handle_(detail::sqliteHandle(db)), pass_(std::move(pass)) {
    if (handle_ != nullptr && pass_)
        sqlite3_progress_handler(handle_, kSteps, &StatementEvents::turn, this);
}

StatementEvents::~StatementEvents() {
    if (handle_ != nullptr && pass_)
        sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
}

int StatementEvents::turn(void* self) {
    auto& events = *static_cast<StatementEvents*>(self);
    if (events.inPass_)
        return 0;
    events.inPass_ = true;
    int stop = 0;
    try {
        events.pass_();
    } catch (...) {
        // Nothing may cross SQLite's frames: the statement stops as interrupted and fails.
        stop = 1;
    }
    events.inPass_ = false;
    return stop;
}

}  // namespace core
