#include "session/shell/IdleLock.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/shell/AccountChecker.h"

namespace session {

IdleLock::IdleLock(int& idleSeconds, const int& limitSeconds, AccountChecker& checker, QString login)
    : idleSeconds_(idleSeconds), limitSeconds_(limitSeconds), checker_(checker), login_(std::move(login)) {}

void IdleLock::tick() {
    if (!locked_) {
        ++idleSeconds_;
    }
}

IdleLock::Input IdleLock::userInput() {
    if (locked_ || quitRequested()) {
        return Input::Ignored;
    }
    if (limitSeconds_ > 0 && idleSeconds_ >= limitSeconds_) {
        locked_ = true;
        failedAttempts_ = 0;
        return Input::Lock;
    }
    idleSeconds_ = 0;
    return Input::Counted;
}

IdleLock::Attempt IdleLock::tryPassword(const QString& password) {
    if (quitRequested()) {
        return Attempt::Quit;
    }
    if (!locked_) {
        return Attempt::Unlocked;
    }
    switch (checker_.check(login_, password)) {
        case AccountCheck::Ok:
            locked_ = false;
            failedAttempts_ = 0;
            idleSeconds_ = 0;
            return Attempt::Unlocked;
        case AccountCheck::WrongPassword:
            if (++failedAttempts_ >= kMaxFailedAttempts) {
                quit(QuitReason::TooManyAttempts);
                return Attempt::Quit;
            }
            return Attempt::WrongPassword;
        case AccountCheck::Locked:
            quit(QuitReason::AccountLocked);
            return Attempt::Quit;
        case AccountCheck::Error:
            break;
    }
    return Attempt::CheckFailed;
}

void IdleLock::giveUp() {
    quit(QuitReason::GaveUp);
}

void IdleLock::quit(QuitReason reason) {
    // Stays locked: nothing of the session is reachable again.
    locked_ = true;
    quitReason_ = reason;
}

int readIdleLimit(core::Database& db, const QString& perfil) {
    core::Query query(db);
    query.prepare(
        QStringLiteral("SELECT SEGUNDOS_INACTIVIDAD FROM YQ_SYS_PERFIL WHERE COD_PERFIL = :perfil"));
    query.bind(QStringLiteral(":perfil"), perfil);
    query.exec();
    return query.next() ? query.asInt(0) : 0;
}

}  // namespace session
