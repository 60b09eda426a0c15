#include "core/db/StatementEvents.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <memory>

#include "core/db/SqliteDirect.h"

namespace core {

namespace {

// The connection whose statement is inside a turn now; one at a time, the program has one thread.
const sqlite3* steppingNow = nullptr;

}  // namespace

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
    const sqlite3* outer = steppingNow;
    steppingNow = events.handle_;
    int stop = 0;
    try {
        events.pass_();
    } catch (...) {
        // Nothing may cross SQLite's frames: the statement stops as interrupted and fails.
        stop = 1;
    }
    steppingNow = outer;
    events.inPass_ = false;
    return stop;
}

bool StatementEvents::inTurn(const Database& db) {
    return steppingNow != nullptr && steppingNow == detail::sqliteHandle(db);
}

std::function<void()> StatementEvents::paintPass() {
    return [paced = std::make_shared<QElapsedTimer>()] {
        if (paced->isValid() && paced->elapsed() < 50)
            return;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        paced->start();
    };
}

}  // namespace core
