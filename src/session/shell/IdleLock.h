#pragma once
// The idle lock, without widgets: the main window feeds it timer ticks and the user's keyboard
// and mouse input; the lock window feeds it passwords and the user's "Salir". The window only
// shows what this decides, so the rules are tested without an event loop.

#include <QString>

namespace core {
class Database;
}

namespace session {

class AccountChecker;

class IdleLock {
  public:
    enum class Input {
        Ignored,  // locked already: the input belongs to the lock window
        Counted,  // within the limit: the idle count starts again
        Lock,     // the first input after the limit: open the lock window
    };
    enum class Attempt {
        Unlocked,       // back to work, the idle count starts again
        WrongPassword,  // still locked
        CheckFailed,    // still locked: the account could not be checked
        Quit,           // the program ends
    };
    enum class QuitReason { None, AccountLocked, TooManyAttempts, GaveUp };

    static constexpr int kMaxFailedAttempts = 3;

    // idleSeconds and limitSeconds are the session's counters, read and written in place; a
    // limit of 0 or less never locks.
    IdleLock(int& idleSeconds, const int& limitSeconds, AccountChecker& checker, QString login);

    void tick();  // one second passed
    Input userInput();
    Attempt tryPassword(const QString& password);
    void giveUp();

    bool locked() const { return locked_; }
    bool quitRequested() const { return quitReason_ != QuitReason::None; }
    QuitReason quitReason() const { return quitReason_; }
    int failedAttempts() const { return failedAttempts_; }
    const QString& login() const { return login_; }

  private:
    void quit(QuitReason reason);

    int& idleSeconds_;
    const int& limitSeconds_;
    AccountChecker& checker_;
    QString login_;
    bool locked_ = false;
    int failedAttempts_ = 0;
    QuitReason quitReason_ = QuitReason::None;
};

// The idle limit in seconds of the profile (YQ_SYS_PERFIL.SEGUNDOS_INACTIVIDAD); 0 when the
// profile has none. Throws DbError.
int readIdleLimit(core::Database& db, const QString& perfil);

}  // namespace session
