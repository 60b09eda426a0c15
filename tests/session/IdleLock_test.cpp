#include <gtest/gtest.h>
#include <security/pam_appl.h>

#include <QLineEdit>
#include <QPushButton>

#include "session/DM_Variables_Menu.h"
#include "session/shell/AccountChecker.h"
#include "session/shell/FakeAccountChecker.h"
#include "session/shell/IdleLock.h"
#include "session/shell/LockWindow.h"
#include "support/TestEnv.h"

namespace {

using session::AccountCheck;
using session::FakeAccountChecker;
using session::IdleLock;

// A lock with its own counters: limit 5 seconds, password "clave".
struct LockFixture {
    int seconds = 0;
    int limit = 5;
    FakeAccountChecker checker{QStringLiteral("clave")};
    IdleLock lock{seconds, limit, checker, QStringLiteral("jperez")};

    void idle(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            lock.tick();
        }
    }
    void lockNow() {
        idle(limit);
        ASSERT_EQ(lock.userInput(), IdleLock::Input::Lock);
    }
};

TEST(IdleLock, InputWithinTheLimitStartsTheCountAgain) {
    LockFixture f;
    f.idle(4);  // one second short of the limit
    EXPECT_EQ(f.lock.userInput(), IdleLock::Input::Counted);
    EXPECT_EQ(f.seconds, 0);
    f.idle(4);
    EXPECT_EQ(f.lock.userInput(), IdleLock::Input::Counted);
    EXPECT_FALSE(f.lock.locked());
}

TEST(IdleLock, FirstInputAfterTheLimitLocksAndLaterInputIsIgnored) {
    LockFixture f;
    f.idle(5);
    EXPECT_FALSE(f.lock.locked());  // reaching the limit alone does not lock
    EXPECT_EQ(f.lock.userInput(), IdleLock::Input::Lock);
    EXPECT_TRUE(f.lock.locked());
    EXPECT_EQ(f.lock.userInput(), IdleLock::Input::Ignored);
    f.idle(3);
    EXPECT_EQ(f.seconds, 5);  // no counting while locked
}

TEST(IdleLock, NoLimitNeverLocks) {
    LockFixture f;
    f.limit = 0;
    f.idle(100000);
    EXPECT_EQ(f.lock.userInput(), IdleLock::Input::Counted);
}

TEST(IdleLock, WrongPasswordKeepsTheLockAndTheRightOneOpensIt) {
    LockFixture f;
    f.lockNow();
    EXPECT_EQ(f.lock.tryPassword(QStringLiteral("otra")), IdleLock::Attempt::WrongPassword);
    EXPECT_TRUE(f.lock.locked());
    EXPECT_EQ(f.lock.failedAttempts(), 1);

    EXPECT_EQ(f.lock.tryPassword(QStringLiteral("clave")), IdleLock::Attempt::Unlocked);
    EXPECT_FALSE(f.lock.locked());
    EXPECT_FALSE(f.lock.quitRequested());
    EXPECT_EQ(f.seconds, 0);
    EXPECT_EQ(f.checker.logins(), QStringList({QStringLiteral("jperez"), QStringLiteral("jperez")}));

    // A later lock starts with a clean slate of attempts.
    f.lockNow();
    EXPECT_EQ(f.lock.failedAttempts(), 0);
}

TEST(IdleLock, TooManyWrongPasswordsEndTheProgram) {
    LockFixture f;
    f.lockNow();
    for (int i = 1; i < IdleLock::kMaxFailedAttempts; ++i) {
        EXPECT_EQ(f.lock.tryPassword(QStringLiteral("otra")), IdleLock::Attempt::WrongPassword);
    }
    EXPECT_EQ(f.lock.tryPassword(QStringLiteral("otra")), IdleLock::Attempt::Quit);
    EXPECT_EQ(f.lock.quitReason(), IdleLock::QuitReason::TooManyAttempts);
    // Nothing reopens a session that is ending, not even the right password.
    EXPECT_EQ(f.lock.tryPassword(QStringLiteral("clave")), IdleLock::Attempt::Quit);
    EXPECT_TRUE(f.lock.locked());
}

TEST(IdleLock, CheckerVerdicts) {
    struct Case {
        AccountCheck verdict;
        IdleLock::Attempt attempt;
        bool quits;
        IdleLock::QuitReason reason;
    };
    const Case cases[] = {
        {AccountCheck::Locked, IdleLock::Attempt::Quit, true, IdleLock::QuitReason::AccountLocked},
        // A failed check says nothing about the user: still locked, no attempt counted.
        {AccountCheck::Error, IdleLock::Attempt::CheckFailed, false, IdleLock::QuitReason::None},
    };
    for (const Case& c : cases) {
        LockFixture f;
        f.lockNow();
        f.checker.setVerdict(c.verdict);
        EXPECT_EQ(f.lock.tryPassword(QStringLiteral("clave")), c.attempt);
        EXPECT_TRUE(f.lock.locked());
        EXPECT_EQ(f.lock.quitRequested(), c.quits);
        EXPECT_EQ(f.lock.quitReason(), c.reason);
        EXPECT_EQ(f.lock.failedAttempts(), 0);
    }
}

TEST(IdleLock, GivingUpEndsTheProgram) {
    LockFixture f;
    f.lockNow();
    f.lock.giveUp();
    EXPECT_TRUE(f.lock.quitRequested());
    EXPECT_EQ(f.lock.quitReason(), IdleLock::QuitReason::GaveUp);
    EXPECT_EQ(f.lock.userInput(), IdleLock::Input::Ignored);
}

TEST(IdleLockWindow, WrongPasswordStaysOpenWithAMessage) {
    test::TestEnv env;
    LockFixture f;
    f.lockNow();
    session::LockWindow window(f.lock);
    int finished = 0;
    QObject::connect(&window, &QDialog::finished, [&finished] { ++finished; });

    window.passwordEdit()->setText(QStringLiteral("otra"));
    window.acceptButton()->click();
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(window.passwordEdit()->text().isEmpty());  // the typed password does not linger
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Contraseña incorrecta."));

    // Escape does not give up.
    window.reject();
    EXPECT_EQ(finished, 0);

    window.passwordEdit()->setText(QStringLiteral("clave"));
    window.acceptButton()->click();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(f.lock.locked());
}

TEST(IdleLockWindow, SalirAndLockedAccountEndTheSession) {
    test::TestEnv env;
    {
        LockFixture f;
        f.lockNow();
        session::LockWindow window(f.lock);
        window.quitButton()->click();
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_EQ(f.lock.quitReason(), IdleLock::QuitReason::GaveUp);
        EXPECT_TRUE(env.ui().messages().isEmpty());
    }
    {
        LockFixture f;
        f.lockNow();
        f.checker.setVerdict(AccountCheck::Locked);
        session::LockWindow window(f.lock);
        window.passwordEdit()->setText(QStringLiteral("clave"));
        window.acceptButton()->click();
        EXPECT_TRUE(f.lock.quitRequested());
        EXPECT_TRUE(env.ui().contains(QStringLiteral("La cuenta está bloqueada")));
    }
}

TEST(PamResult, MapsAuthenticationAndAccountAnswers) {
    struct Case {
        int authenticate;
        int account;
        AccountCheck expected;
    };
    const Case cases[] = {
        {PAM_SUCCESS, PAM_SUCCESS, AccountCheck::Ok},
        {PAM_SUCCESS, PAM_NEW_AUTHTOK_REQD, AccountCheck::Ok},  // expired password, same person
        {PAM_SUCCESS, PAM_ACCT_EXPIRED, AccountCheck::Locked},
        {PAM_SUCCESS, PAM_PERM_DENIED, AccountCheck::Locked},
        {PAM_SUCCESS, PAM_SYSTEM_ERR, AccountCheck::Error},
        {PAM_AUTH_ERR, PAM_SUCCESS, AccountCheck::WrongPassword},  // account answer not asked
        {PAM_MAXTRIES, PAM_SUCCESS, AccountCheck::Locked},
        {PAM_USER_UNKNOWN, PAM_SUCCESS, AccountCheck::Error},
        {PAM_AUTHINFO_UNAVAIL, PAM_SUCCESS, AccountCheck::Error},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(session::classifyPamResult(c.authenticate, c.account), c.expected)
            << c.authenticate << "/" << c.account;
    }
}

TEST(IdleLimit, ReadFromTheProfile) {
    test::TestEnv env;
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_PERFIL (COD_PERFIL, SEGUNDOS_INACTIVIDAD) VALUES ('A', 600);"
                       "INSERT INTO YQ_SYS_PERFIL (COD_PERFIL) VALUES ('B');"));
    EXPECT_EQ(session::readIdleLimit(env.db(), QStringLiteral("A")), 600);
    EXPECT_EQ(session::readIdleLimit(env.db(), QStringLiteral("B")), 0);  // NULL: never locks
    EXPECT_EQ(session::readIdleLimit(env.db(), QStringLiteral("C")), 0);  // no row
}

}  // namespace
