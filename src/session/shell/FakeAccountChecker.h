#pragma once
// An account checker for tests and headless runs: one known password, or a fixed verdict.

#include <QStringList>
#include <optional>

#include "session/shell/AccountChecker.h"

namespace session {

class FakeAccountChecker : public AccountChecker {
  public:
    explicit FakeAccountChecker(QString password) : password_(std::move(password)) {}

    // Every later check answers this, whatever the password.
    void setVerdict(AccountCheck verdict) { verdict_ = verdict; }

    AccountCheck check(const QString& login, const QString& password) override {
        logins_.append(login);
        if (verdict_) {
            return *verdict_;
        }
        return password == password_ ? AccountCheck::Ok : AccountCheck::WrongPassword;
    }

    const QStringList& logins() const { return logins_; }  // one per check, in order

  private:
    QString password_;
    std::optional<AccountCheck> verdict_;
    QStringList logins_;
};

}  // namespace session
