// Every test executable runs inside one offscreen QApplication, so form tests and
// Qt's SQL drivers work the same everywhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "support/TemporaryFolder.h"

namespace {

// Every test gets a temporary folder of its own, removed when it ends: what the program writes to
// the system's temporary folder (exports, notes' workbooks, traces) goes there and never piles up
// in the machine's.
class TestTemporaryFolders : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        folder_ = std::make_unique<QTemporaryDir>();
        if (folder_->isValid()) {
            pointed_ = std::make_unique<test::TemporaryFolder>(folder_->path());
        }
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        pointed_.reset();
        folder_.reset();
    }

  private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<test::TemporaryFolder> pointed_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestTemporaryFolders);
    return RUN_ALL_TESTS();
}
