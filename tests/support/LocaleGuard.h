#pragma once
// Sets the program's default locale for a test and puts the previous one back however it ends.

#include <QLocale>

namespace test {

class LocaleGuard {
  public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(previous_); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

  private:
    QLocale previous_;
};

}  // namespace test
