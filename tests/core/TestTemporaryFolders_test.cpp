// What the program writes to the system's temporary folder during a test (exports, the notes'
// workbooks, traces) lands in a folder of that test's own, removed when the test ends, so runs of
// the suite leave nothing behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Read before main() sets anything up: the machine's temporary folder.
const QString kMachineTemp = QDir::cleanPath(QDir::tempPath());
QString firstTestFile;

TEST(TestTemporaryFolders, ATestWritesIntoAnEmptyFolderOfItsOwn) {
    const QString temp = QDir::cleanPath(QDir::tempPath());
    EXPECT_NE(temp, kMachineTemp);
    EXPECT_TRUE(temp.startsWith(kMachineTemp + QLatin1Char('/'))) << temp.toStdString();
    EXPECT_TRUE(QDir(temp).isEmpty());
    firstTestFile = QDir(temp).filePath(QStringLiteral("CARTERA_INVERSION_1.XLS"));
    QFile file(firstTestFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(TestTemporaryFolders, TheNextTestFindsTheEarlierFolderGone) {
    if (firstTestFile.isEmpty()) {
        GTEST_SKIP() << "runs after the test above";
    }
    EXPECT_FALSE(QFile::exists(firstTestFile));
    EXPECT_FALSE(QDir(QFileInfo(firstTestFile).path()).exists());
    EXPECT_NE(QDir::cleanPath(QDir::tempPath()), QFileInfo(firstTestFile).path());
}

}  // namespace
