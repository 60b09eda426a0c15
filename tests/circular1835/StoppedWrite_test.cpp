// The write steps of B1 and B6 (the generator's, as those of B2, B3 and B4) stopped as a kill
// would stop it, right before and right after its rows commit: a child process (this test program
// again) writes the demo file over an earlier one, and the next start must find the file beside its
// as-written copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "circular1835/b1/B1WriteStep.h"
#include "circular1835/b3_b4_b6/B6WriteStep.h"
#include "circular1835/support/B1DemoClosing.h"
#include "circular1835/support/B6DemoClosing.h"
#include "core/FileReplacement.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "session/DatabaseBuilder.h"
#include "session/dmBaseDatos.h"
#include "support/ChildTest.h"
#include "support/TestEnv.h"

#ifdef Q_OS_WIN
#include <process.h>
#else
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

const char* const kDatabase = "XJV_STOPPED_WRITE_DB";
const char* const kFolder = "XJV_STOPPED_WRITE_FOLDER";
const char* const kFile = "XJV_STOPPED_WRITE_FILE";
const char* const kStopAt = "XJV_STOPPED_WRITE_AT";
constexpr int kStopped = 86;

const QByteArray kEarlier = "archivo anterior\r\n";

core::ConnectionParams fileParams(const QString& path) {
    core::ConnectionParams params;
    params.driverKind = u"SQLITE"_s;
    params.database = path;
    params.throughOdbc = test::testsRunThroughOdbc();
    return params;
}

struct FileCase {
    const char* file;
    const char* name;   // the demo file's name
    const char* table;  // its as-written copy
    const char* step;
    bool replaced;  // after the next start: the new file and copy, else the earlier ones
};

// Detail records: every line but the header and the trailer.
int detailsIn(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(f.readAll().count("\r\n")) - 2;
}

TEST(StoppedWrite, TheNextStartLeavesEachFileBesideItsAsWrittenCopy) {
    const FileCase cases[] = {
        {"B1", "I240628S.TXT", "YQ_SUPER_B1", "recorded", false},
        {"B1", "I240628S.TXT", "YQ_SUPER_B1", "committed", true},
        {"B6", "O240628S.TXT", "YQ_SUPER_B6", "recorded", false},
        {"B6", "O240628S.TXT", "YQ_SUPER_B6", "committed", true},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " stopped at " + c.step);
        QTemporaryDir dir;
        const QString database = dir.filePath(u"demo.sqlite"_s);
        session::buildDatabaseFile(database, test::sourcePath(u"schema"_s), test::sourcePath(u"demo"_s));
        const QString table = QString::fromLatin1(c.table);
        const QString count = u"SELECT COUNT(*) FROM "_s + table;
        int earlierRows = 0;
        {
            core::Database db(u"before"_s);
            db.open(fileParams(database));
            earlierRows = db.scalar(count).toInt();
        }
        const QString target = dir.filePath(QString::fromLatin1(c.name));
        {
            QFile earlier(target);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write(kEarlier);
        }

        const test::ChildRun run =
            test::runChildTest(u"StoppedWrite.DISABLED_WritesUntilStopped"_s,
                               {{QString::fromLatin1(kDatabase), database},
                                {QString::fromLatin1(kFolder), dir.path()},
                                {QString::fromLatin1(kFile), QString::fromLatin1(c.file)},
                                {QString::fromLatin1(kStopAt), QString::fromLatin1(c.step)}});
        ASSERT_EQ(run.exitCode, kStopped) << run.output.toStdString();

        core::Database db(u"next_start"_s);
        db.open(fileParams(database));
        EXPECT_TRUE(core::finishInterruptedReplacements(db).isEmpty());
        const int rows = db.scalar(count).toInt();
        EXPECT_EQ(QDir(dir.path()).entryList({u"*.TXT*"_s}, QDir::Files | QDir::Hidden),
                  QStringList{QString::fromLatin1(c.name)});
        if (c.replaced) {
            EXPECT_NE(rows, earlierRows);
            EXPECT_EQ(detailsIn(target), rows);
        } else {
            QFile earlier(target);
            ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
            EXPECT_EQ(earlier.readAll(), kEarlier);
            EXPECT_EQ(rows, earlierRows);
        }
    }
}

// The child of the test above; run only by it.
TEST(StoppedWrite, DISABLED_WritesUntilStopped) {
    test::TestEnv env;
    dmBaseDatos().Conexion_BaseDatos.open(fileParams(qEnvironmentVariable(kDatabase)));
    const QString folder = qEnvironmentVariable(kFolder);
    core::FileReplacement::setStepHook([](const char* reached) {
        if (qgetenv(kStopAt) == reached) {
            _exit(kStopped);
        }
    });
    core::NullProgress progress;
    if (qgetenv(kFile) == "B1") {
        test::B1DemoClosing demo(env);
        circular1835::B1FormInputs form = demo.window->entradas();
        form.directorioDestino = folder;
        circular1835::generaArchivoB1(form, false, true, env.ui(), progress);
    } else {
        test::B6DemoClosing demo;
        demo.read();
        generator::Inputs form = demo.window->inputs();
        form.directorioDestino = folder;
        circular1835::generaArchivoB6(form, true, env.ui(), progress);
    }
    core::FileReplacement::setStepHook(nullptr);
    ADD_FAILURE() << "the write step ended without reaching its stop: "
                  << env.ui().lastMessage().text.toStdString();
}

}  // namespace
