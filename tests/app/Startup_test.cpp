// The program as a launcher starts it: a real process with the 19 session parameters, on a demo
// database built by the demo builder.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/TestEnv.h"

namespace {

QProcessEnvironment offscreen() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// The demo session of run.sh.
QStringList demoCommandLine(const QString& database) {
    return {QString(),
            QString(),
            database,
            QString(),
            QString(),
            QString(),
            QStringLiteral("USUARIO"),
            QStringLiteral("CORDILLERA"),
            QStringLiteral("JPEREZ"),
            QStringLiteral("Juan Andrés Pérez"),
            QStringLiteral("INVERSIONES"),
            QStringLiteral("SQLITE"),
            QStringLiteral("jperez"),
            QStringLiteral("XJV"),
            QStringLiteral("CORDILLERA"),
            QStringLiteral("1"),
            QStringLiteral("13114"),
            test::sourcePath(QStringLiteral("demo/xjv.ini")),
            QStringLiteral("XJV-DEMO")};
}

struct Ended {
    int exitCode = 0;
    QString standardError;
};

Ended runUntilItEnds(const QStringList& arguments) {
    QProcess program;
    program.setProcessEnvironment(offscreen());
    program.start(QStringLiteral(XJV_EXE), arguments);
    EXPECT_TRUE(program.waitForFinished(10000)) << "the program did not end";
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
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
    program.start(QStringLiteral(XJV_EXE), demoCommandLine(file));
    ASSERT_TRUE(program.waitForStarted());
    EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

TEST(Startup, AnIncompleteCommandLineIsRefusedWithTheUsage) {
    const Ended ended = runUntilItEnds({QStringLiteral("demo.sqlite")});
    EXPECT_NE(ended.exitCode, 0);
    EXPECT_TRUE(ended.standardError.contains(QStringLiteral("Se esperaban 19 parámetros y se recibieron 1.")))
        << ended.standardError.toStdString();
    EXPECT_TRUE(ended.standardError.contains(QStringLiteral("Uso: xjv <usuario de base de datos>")));
}

TEST(Startup, AMissingDatabaseEndsWithAnErrorNamingTheFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("missing.sqlite"));
    const Ended ended = runUntilItEnds(demoCommandLine(file));
    EXPECT_EQ(ended.exitCode, 2);
    EXPECT_TRUE(ended.standardError.contains(
        QStringLiteral("Base de datos: No existe el archivo de base de datos \"%1\" (parámetro 3).").arg(file)))
        << ended.standardError.toStdString();
    EXPECT_FALSE(QFile::exists(file)) << "the program must never create an empty database";
}

TEST(Startup, AnEmptyFileIsNoDatabaseAndStaysEmpty) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vacio.sqlite"));
    QFile(file).open(QIODevice::WriteOnly);
    const Ended ended = runUntilItEnds(demoCommandLine(file));
    EXPECT_EQ(ended.exitCode, 2);
    EXPECT_TRUE(ended.standardError.contains(QStringLiteral("está vacío"))) << ended.standardError.toStdString();
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral("-wal")));
}

TEST(Startup, TheDemoBuilderSpeaksSpanish) {
    QProcess builder;
    builder.start(QStringLiteral(XJV_MAKE_DEMO_EXE), {});
    ASSERT_TRUE(builder.waitForFinished(10000));
    EXPECT_EQ(builder.exitCode(), 2);
    EXPECT_TRUE(builder.readAllStandardError().startsWith(
        "Uso: xjv_make_demo <archivo de base de datos> <carpeta del esquema> <carpeta de datos>"));
}
