// Every test executable runs inside one offscreen QApplication, so form tests and
// Qt's SQL drivers work the same everywhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ctime>
#include <memory>

#include "support/TemporaryFolder.h"
#include "support/UserFolders.h"

namespace {

// Every test gets a temporary folder of its own, removed when it ends: what the program writes to
// the system's temporary folder (exports, notes' workbooks, traces) goes there and never piles up
// in the machine's. Likewise a home and configuration folder of its own, so that no settings of
// the user's (the program's WIN.INI) nor of an earlier test reach it.
class TestTemporaryFolders : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        home_ = std::make_unique<QTemporaryDir>();
        if (home_->isValid()) {
            userFolders_ = std::make_unique<test::UserFolders>(home_->path());
        }
        folder_ = std::make_unique<QTemporaryDir>();
        if (folder_->isValid()) {
            pointed_ = std::make_unique<test::TemporaryFolder>(folder_->path());
        }
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        pointed_.reset();
        folder_.reset();
        userFolders_.reset();
        home_.reset();
    }

  private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<test::UserFolders> userFolders_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<test::TemporaryFolder> pointed_;
};

// The tests expect the locale and time zone they were written under, whatever the machine's: as they
// read no user settings, they read no desktop's regional settings either. A case about the locale
// or the time zone sets its own (LocaleGuard). Set before Qt and the C library first read them, and
// inherited by the child processes a test starts.
void pinLocaleAndTimeZone() {
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qputenv("TZ", "UTC");
    tzset();
}

}  // namespace

int main(int argc, char** argv) {
    pinLocaleAndTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own start-up and whatever runs outside a test (a suite's set-up) read no user
    // settings either.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir home;
    std::unique_ptr<test::UserFolders> userFolders;
    if (home.isValid()) {
        userFolders = std::make_unique<test::UserFolders>(home.path());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestTemporaryFolders);
    return RUN_ALL_TESTS();
}
