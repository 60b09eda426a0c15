// A test reads no settings of the user's who runs it nor of an earlier test: its home and
// configuration folders are its own, removed when it ends.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Read before main() sets anything up: the folders of whoever runs the tests.
const QString kUserHome = QDir::cleanPath(QDir::homePath());
const QString kUserConfig =
    QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
QString firstSettings;

bool inside(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

TEST(TestUserFolders, ATestsConfigurationFolderIsNotTheUsers) {
    const QString config = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString home = QDir::cleanPath(QDir::homePath());
    EXPECT_FALSE(inside(config, kUserConfig)) << config.toStdString();
    EXPECT_FALSE(inside(config, kUserHome)) << config.toStdString();
    EXPECT_NE(home, kUserHome);
    EXPECT_FALSE(QFileInfo::exists(config)) << "nothing there yet";
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/xjv")));
    firstSettings = config + QStringLiteral("/xjv/WIN.INI");
    QFile file(firstSettings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[intl]\r\nsList=,\r\n");
}

TEST(TestUserFolders, TheNextTestFindsTheEarlierSettingsGone) {
    if (firstSettings.isEmpty()) {
        GTEST_SKIP() << "runs after the test above";
    }
    EXPECT_FALSE(QFile::exists(firstSettings));
}

}  // namespace
