#pragma once
// A statement that finds another session's write lock waits for it, up to the connection's busy
// time-out, and the run stands still meanwhile. On the embedded connection the statements of Query
// and the start and end of a transaction wait in a loop of ours between attempts, where the windows
// that show a run's progress and the main window's status hear that the run waits and when the wait
// is over, and where the window system's events other than the user's get through (paints, timers),
// whatever run waits. Over ODBC the wait happens inside the driver, which tells nothing.

#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <utility>

struct sqlite3;

namespace core {

// Hears the waits of the thread that made it, for as long as it lives; every live listener of the
// thread hears.
class LockWaitListener {
  public:
    enum class Wait { Begins, Continues, Ends };

    // Continues comes between attempts, at most a tenth of a second apart, just before the events
    // are let through.
    explicit LockWaitListener(std::function<void(Wait)> told);
    ~LockWaitListener();
    LockWaitListener(const LockWaitListener&) = delete;
    LockWaitListener& operator=(const LockWaitListener&) = delete;

    void tell(Wait wait) const;

  private:
    std::function<void(Wait)> told_;
};

// What a window says while its run waits.
QString lockWaitText();

namespace detail {

// A SQLite connection's wait for a busy database, one per connection and alive as long as it.
// On the embedded connection a statement run through run() is tried again in a loop of ours until
// it no longer finds the lock taken or the time-out is over, the listeners told; any other
// statement waits inside SQLite, as its own busy time-out does, without a word. Over ODBC the
// driver waits inside each statement, the whole of its time-out, and heeds no statement's own
// time-out: a brief wait looks at the database file's write lock before the statement goes.
class LockWaitClock {
  public:
    explicit LockWaitClock(int timeoutMs) : timeoutMs_(timeoutMs) {}
    // Over ODBC: 'lockFreeWithin' says whether the write lock is free, or freed within the
    // milliseconds given, without taking it.
    LockWaitClock(int timeoutMs, std::function<bool(int)> lockFreeWithin)
        : timeoutMs_(timeoutMs), lockFreeWithin_(std::move(lockFreeWithin)) {}
    void install(sqlite3* handle);

    // 'attempt' runs the statement and says whether it succeeded; 'busy' whether its failure was
    // another session's lock. False when the statement failed (the last attempt's error stands).
    // Throws the busy database's DbError, the statement not sent, when a brief wait over ODBC finds
    // the lock taken still at its end.
    template <class Attempt, class Busy>
    bool run(Attempt&& attempt, Busy&& busy) {
        if (lockFreeWithin_) {
            if (briefMs_ >= 0)
                awaitBriefly();
            const bool done = attempt();
            if (!done && busy())
                ++fullWaits_;
            return done;
        }
        const AttemptsAlone alone(*this);
        if (attempt())
            return true;
        return busy() && retry(std::function<bool()>(attempt), std::function<bool()>(busy));
    }
    // While 'ms' is not negative a statement waits for another session's lock at most that long,
    // told to nobody (see BriefLockWait); returns what it was.
    int setBriefWait(int ms) { return std::exchange(briefMs_, ms); }
    // The waits begun on this connection that may last its whole busy time-out, ours and SQLite's
    // own (over ODBC: the statements the driver gave back busy after its wait): how often a step
    // made the user wait for another session.
    int fullWaits() const { return fullWaits_; }

  private:
    // SQLite's own wait is off while run() tries: an attempt fails at once on a lock.
    struct AttemptsAlone {
        explicit AttemptsAlone(LockWaitClock& clock) : clock_(clock), before_(clock.attemptsAlone_) {
            clock.attemptsAlone_ = true;
        }
        ~AttemptsAlone() { clock_.attemptsAlone_ = before_; }
        AttemptsAlone(const AttemptsAlone&) = delete;
        AttemptsAlone& operator=(const AttemptsAlone&) = delete;
        LockWaitClock& clock_;
        bool before_;
    };

    bool retry(const std::function<bool()>& attempt, const std::function<bool()>& busy);
    void awaitBriefly() const;
    static int onBusy(void* clock, int attempt);
    int limitMs() const { return briefMs_ < 0 ? timeoutMs_ : std::min(briefMs_, timeoutMs_); }

    int timeoutMs_;
    std::function<bool(int)> lockFreeWithin_;  // over ODBC only
    int briefMs_ = -1;
    int fullWaits_ = 0;
    bool attemptsAlone_ = false;
    qint64 startedMs_ = 0;  // of SQLite's own wait
};

// SQLite's "busy" among the primary result codes in a driver's native error code.
bool isBusyCode(const QString& nativeCode);

// Whether the SQLite database 'file' has its write lock free, or freed within 'ms', looked at
// through a connection of its own that takes the lock and gives it back at once.
bool writeLockFreeWithin(const QString& file, int ms);

}  // namespace detail

class Database;

// Within its scope the statements of a SQLite connection wait for another session's lock only as
// long as another session's single write lasts, and without a word: for a write that must not hold
// the user a second time (the audit of a report's view after a run that failed on the lock). Over
// ODBC a statement goes only once the lock is free, its driver waiting the whole time-out otherwise;
// inside a transaction of the connection's own it goes as it would.
class BriefLockWait {
  public:
    static constexpr int kMilliseconds = 250;
    explicit BriefLockWait(const Database& db, int ms = kMilliseconds);
    ~BriefLockWait();
    BriefLockWait(const BriefLockWait&) = delete;
    BriefLockWait& operator=(const BriefLockWait&) = delete;

  private:
    detail::LockWaitClock* clock_;
    int before_ = -1;
};

}  // namespace core
