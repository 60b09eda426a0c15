#pragma once
// Checks an operating-system account's password and whether the account may still be used.
// The lock window asks it; the program uses PAM, tests use FakeAccountChecker.

#include <QString>

namespace session {

enum class AccountCheck {
    Ok,             // the password is right and the account usable
    WrongPassword,  // try again
    Locked,         // the account may not be used: locked, expired or refused
    Error,          // the check itself failed; nothing is known about the password
};

class AccountChecker {
  public:
    virtual ~AccountChecker() = default;
    virtual AccountCheck check(const QString& login, const QString& password) = 0;
};

// PAM: authentication, then account management. The password goes to PAM only through the
// conversation and the local copy is wiped afterwards; it is never logged.
class PamAccountChecker : public AccountChecker {
  public:
    explicit PamAccountChecker(QString service = QStringLiteral("login"));
    AccountCheck check(const QString& login, const QString& password) override;

  private:
    QString service_;
};

// What PAM's two answers mean for the lock. accountResult is read only when authentication
// succeeded.
AccountCheck classifyPamResult(int authenticateResult, int accountResult);

// The account the program runs under: the one whose password the lock asks for.
QString currentOsUser();

}  // namespace session
