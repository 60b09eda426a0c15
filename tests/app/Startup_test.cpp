// The program as a user starts it: a real process on a demo database built by the demo builder.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "support/TestEnv.h"

namespace {

QProcessEnvironment offscreen() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

}  // namespace

TEST(Startup, TheProgramStartsOnTheDemoDatabaseAndStaysUp) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("demo.sqlite"));
    ASSERT_EQ(QProcess::execute(QStringLiteral(XJV_MAKE_DEMO_EXE),
                                {file, test::sourcePath(QStringLiteral("schema")),
                                 test::sourcePath(QStringLiteral("demo"))}),
              0);

    QProcess program;
    program.setProcessEnvironment(offscreen());
    program.start(QStringLiteral(XJV_EXE), {file});
    ASSERT_TRUE(program.waitForStarted());
    EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

TEST(Startup, AMissingDatabaseEndsWithAnErrorNamingTheFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("missing.sqlite"));
    QProcess program;
    program.setProcessEnvironment(offscreen());
    program.start(QStringLiteral(XJV_EXE), {file});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).contains(file));
    EXPECT_FALSE(QFile::exists(file)) << "the program must never create an empty database";
}
