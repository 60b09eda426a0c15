#include "core/db/LockWait.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <sqlite3.h>
#include <vector>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"

namespace core {

namespace {

// Per thread: a test's other session may wait in a thread of its own.
thread_local std::vector<const LockWaitListener*> listeners;

void tellAll(LockWaitListener::Wait wait) {
    // A listener may go while told (its window closed by an event let through): tell a copy of
    // the list, and only those still there.
    const std::vector<const LockWaitListener*> told = listeners;
    for (const LockWaitListener* listener : told) {
        if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
            listener->tell(wait);
    }
}

qint64 nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// SQLite's own steps: short at first, when most locks end, then a tenth of a second.
int sleepMs(int attempt) {
    static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int kCount = int(sizeof kSteps / sizeof kSteps[0]);
    return kSteps[std::min(attempt, kCount - 1)];
}

// The run stands still while it waits, but the program does not: the events other than the user's
// (paints, timers, the status bar's clock) get through between attempts, whatever run waits and
// whether or not it shows a window yet. The user's input waits for the run, as during its work.
void letEventsThrough() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (app != nullptr && QThread::currentThread() == app->thread())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void sleepUpTo(qint64 left, int attempt) {
    QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, std::min<qint64>(left, sleepMs(attempt)))));
}

}  // namespace

LockWaitListener::LockWaitListener(std::function<void(Wait)> told) : told_(std::move(told)) {
    listeners.push_back(this);
}

LockWaitListener::~LockWaitListener() {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

void LockWaitListener::tell(Wait wait) const {
    if (told_)
        told_(wait);
}

QString lockWaitText() {
    return QStringLiteral("Esperando que otra sesión termine de grabar en la base de datos");
}

BriefLockWait::BriefLockWait(const Database& db, int ms) : clock_(db.lockWait()) {
    if (clock_ != nullptr)
        before_ = clock_->setBriefWait(std::max(0, ms));
}

BriefLockWait::~BriefLockWait() {
    if (clock_ != nullptr)
        clock_->setBriefWait(before_);
}

namespace detail {

bool writeLockFreeWithin(const QString& file, int ms) {
    sqlite3* look = nullptr;
    const QByteArray name = file.toUtf8();
    if (sqlite3_open_v2(name.constData(), &look, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(look);
        return true;  // the statement itself tells what is wrong with the file
    }
    sqlite3_busy_timeout(look, std::max(0, ms));
    const int rc = sqlite3_exec(look, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        sqlite3_exec(look, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(look);
    return (rc & 0xFF) != SQLITE_BUSY;
}

void LockWaitClock::awaitBriefly() const {
    if (!lockFreeWithin_(limitMs()))
        throw DbError(failureSentence(DbKind::Sqlite, QString::number(SQLITE_BUSY)));
}

bool isBusyCode(const QString& nativeCode) {
    bool numeric = false;
    const int code = nativeCode.toInt(&numeric);
    return numeric && (code & 0xFF) == SQLITE_BUSY;
}

void LockWaitClock::install(sqlite3* handle) {
    if (handle != nullptr)
        sqlite3_busy_handler(handle, &LockWaitClock::onBusy, this);
}

bool LockWaitClock::retry(const std::function<bool()>& attempt, const std::function<bool()>& busy) {
    const qint64 started = nowMs();
    const int limit = limitMs();
    const bool told = briefMs_ < 0;
    if (told) {
        ++fullWaits_;
        tellAll(LockWaitListener::Wait::Begins);
    }
    bool done = false;
    for (int tries = 0;; ++tries) {
        const qint64 left = limit - (nowMs() - started);
        if (left <= 0)
            break;
        if (told) {
            tellAll(LockWaitListener::Wait::Continues);
            letEventsThrough();
        }
        sleepUpTo(limit - (nowMs() - started), tries);
        done = attempt();
        if (done || !busy())
            break;
    }
    if (told)
        tellAll(LockWaitListener::Wait::Ends);
    return done;
}

int LockWaitClock::onBusy(void* clock, int attempt) {
    auto* self = static_cast<LockWaitClock*>(clock);
    if (self->attemptsAlone_)
        return 0;
    // SQLite counts the attempts of one wait from 0.
    if (attempt == 0) {
        self->startedMs_ = nowMs();
        self->fullWaits_ += self->briefMs_ < 0 ? 1 : 0;
    }
    const qint64 left = self->limitMs() - (nowMs() - self->startedMs_);
    if (left <= 0)
        return 0;
    sleepUpTo(left, attempt);
    return 1;
}

}  // namespace detail
}  // namespace core
