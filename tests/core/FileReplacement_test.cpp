// A file replaced together with its rows, with the program stopped at each step: a child process
// (this test program again) stops where it is told, and the next start must find the file and its
// rows in agreement.

#include "core/FileReplacement.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include "core/db/Database.h"
#include "core/db/SqlScript.h"
#include "core/db/TransactionGuard.h"
#include "support/ChildTest.h"
#include "support/TestEnv.h"

#ifdef Q_OS_WIN
#include <process.h>
#else
#include <unistd.h>
#endif

using namespace core;

namespace {

const char* const kFolder = "XJV_REPLACEMENT_FOLDER";
const char* const kStopAt = "XJV_REPLACEMENT_STOP_AT";
const char* const kTargetName = "B240628A.TXT";
constexpr int kStopped = 86;  // the child's exit code when it stopped where it was told

const QByteArray kOld = "viejo\r\n";
const QByteArray kNew = "nuevo 1\r\nnuevo 2\r\n";

ConnectionParams fileParams(const QString& folder) {
    ConnectionParams params;
    params.driverKind = QStringLiteral("SQLITE");
    params.database = QDir(folder).filePath(QStringLiteral("base.sqlite"));
    params.createIfMissing = true;
    params.throughOdbc = test::testsRunThroughOdbc();
    return params;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// The folder's files but the database's own.
QStringList filesIn(const QString& folder) {
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeIf([](const QString& f) { return f.startsWith(QLatin1String("base.sqlite")); });
    return files;
}

QStringList rowsOf(Database& db) {
    QStringList rows;
    Query q = db.query();
    q.exec(QStringLiteral("SELECT linea FROM COPIA ORDER BY linea"));
    while (q.next()) {
        rows << q.asString(0);
    }
    return rows;
}

// The rows the file's lines are copied to; the old rows match kOld.
void createDatabase(Database& db) {
    runSqlScript(db, test::sourcePath(QStringLiteral("schema/YQ_SYS_REEMPLAZO_ARCHIVO.sql")));
    db.execute(QStringLiteral("CREATE TABLE COPIA (linea VARCHAR(20))"));
    db.execute(QStringLiteral("INSERT INTO COPIA (linea) VALUES ('viejo')"));
}

// What a write step does: the file and its copy in the rows, replaced together.
void replace(Database& db, const QString& target, bool stopWhileWriting = false) {
    FileReplacement replacement(db, target);
    QString error;
    ASSERT_TRUE(replacement.begin(&error)) << error.toStdString();
    ASSERT_TRUE(replacement.file().open(&error)) << error.toStdString();
    replacement.file().writeLine(QStringLiteral("nuevo 1"));
    if (stopWhileWriting) {
        _exit(kStopped);
    }
    replacement.file().writeLine(QStringLiteral("nuevo 2"));
    TransactionGuard guard(db);
    db.execute(QStringLiteral("DELETE FROM COPIA"));
    db.execute(QStringLiteral("INSERT INTO COPIA (linea) VALUES ('nuevo 1'), ('nuevo 2')"));
    ASSERT_TRUE(replacement.commit(guard, &error)) << error.toStdString();
}

// Runs the replacement in a child process that stops at the step named; its exit code.
int stoppedChild(const QString& folder, const QString& step) {
    const test::ChildRun run =
        test::runChildTest(QStringLiteral("FileReplacement.DISABLED_StopsWhereTold"),
                           {{QString::fromLatin1(kFolder), folder}, {QString::fromLatin1(kStopAt), step}});
    if (run.exitCode != kStopped) {
        ADD_FAILURE() << run.output.toStdString();
    }
    return run.exitCode;
}

// A folder with the database and, when asked, the old file.
void prepare(const QString& folder, bool withOldFile) {
    Database db(QStringLiteral("replacement_setup"));
    db.open(fileParams(folder));
    createDatabase(db);
    if (withOldFile) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(kTargetName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kOld);
    }
}

struct StopCase {
    const char* step;  // "writing": halfway through the new file
    bool hadFile;      // an earlier file was there
    bool replaced;     // after the next start: the new file and rows, else the old ones
};

TEST(FileReplacement, AfterAStopAtAnyStepTheNextStartLeavesTheFileBesideItsRows) {
    const StopCase cases[] = {
        {"noted", true, false},     {"writing", true, false},   {"recorded", true, false},
        {"committed", true, true},  {"published", true, true},  {"writing", false, false},
        {"recorded", false, false}, {"committed", false, true},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(std::string(c.step) + (c.hadFile ? " over an earlier file" : " with no earlier file"));
        QTemporaryDir dir;
        const QString target = dir.filePath(QString::fromLatin1(kTargetName));
        prepare(dir.path(), c.hadFile);
        if (c.replaced) {
            // Left by earlier versions, which copied the old file aside: once the new one is in
            // place it is of no use.
            QFile copy(dir.filePath(QStringLiteral(".") + QString::fromLatin1(kTargetName) +
                                    QStringLiteral(".anterior")));
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        }
        ASSERT_EQ(stoppedChild(dir.path(), QString::fromLatin1(c.step)), kStopped);
        if (QByteArray(c.step) == "committed") {
            // Only the new file and the stopped program's lock beside the old (and the earlier
            // versions' copy): no copy of the old one was made.
            EXPECT_EQ(filesIn(dir.path()).size(), c.hadFile ? 4 : 3)
                << filesIn(dir.path()).join(' ').toStdString();
        }

        Database db(QStringLiteral("replacement_next_start"));
        db.open(fileParams(dir.path()));
        EXPECT_TRUE(finishInterruptedReplacements(db).isEmpty());

        // The lock the stopped program left went with what it guarded.
        const bool fileStays = c.replaced || c.hadFile;
        EXPECT_EQ(filesIn(dir.path()),
                  fileStays ? QStringList{QString::fromLatin1(kTargetName)} : QStringList{});
        EXPECT_EQ(bytesOf(target), c.replaced ? kNew : (c.hadFile ? kOld : QByteArray("<none>")));
        EXPECT_EQ(rowsOf(db), c.replaced ? (QStringList{QStringLiteral("nuevo 1"), QStringLiteral("nuevo 2")})
                                         : QStringList{QStringLiteral("viejo")});
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_REEMPLAZO_ARCHIVO")).toInt(), 0);
    }
}

TEST(FileReplacement, ANewReplacementFirstFinishesOneAStoppedProgramLeft) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QString::fromLatin1(kTargetName));
    prepare(dir.path(), true);
    ASSERT_EQ(stoppedChild(dir.path(), QStringLiteral("committed")), kStopped);

    Database db(QStringLiteral("replacement_next_run"));
    db.open(fileParams(dir.path()));
    {
        FileReplacement other(db, dir.filePath(QStringLiteral("B240731A.TXT")));
        QString error;
        ASSERT_TRUE(other.begin(&error)) << error.toStdString();
        EXPECT_EQ(bytesOf(target), kNew);
    }
    // The other replacement was abandoned before its file: nothing of it stays.
    EXPECT_EQ(filesIn(dir.path()), QStringList{QString::fromLatin1(kTargetName)});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_REEMPLAZO_ARCHIVO")).toInt(), 0);
}

QString recordedChecksum(Database& db) {
    return db.scalar(QStringLiteral("SELECT Suma_Control FROM YQ_SYS_REEMPLAZO_ARCHIVO")).toString();
}

TEST(FileReplacement, TheRecordedChecksumIsTheNewFilesBlake2b) {
    QTemporaryDir dir;
    prepare(dir.path(), true);
    ASSERT_EQ(stoppedChild(dir.path(), QStringLiteral("committed")), kStopped);
    Database db(QStringLiteral("replacement_recorded_form"));
    db.open(fileParams(dir.path()));
    // BLAKE2b-256 of kNew in base64url, worked out apart from the program.
    EXPECT_EQ(recordedChecksum(db), QStringLiteral("blake2b:YVM8v1FskpUaagyYQNfFFIeeQQNJG1w-MJpyut_Xnvk"));
}

struct EarlierRowCase {
    const char* name;
    const char* staged;  // the new file beside the target; null when there is none
    const char* target;  // the target when the next start finds it
    bool agrees;         // the next start leaves the file beside its rows
};

// Earlier versions recorded the new file's SHA-256: a row they left is still settled by it.
TEST(FileReplacement, ARowAnEarlierVersionRecordedIsSettledByItsSha256) {
    // SHA-256 of kNew, worked out apart from the program.
    const QString sha256 = QStringLiteral("3832bdd8067ed3396f89206906f681167035379bdef2a321df1de8193ff2693c");
    const EarlierRowCase cases[] = {
        {"its new file waits beside the target", "nuevo 1\r\nnuevo 2\r\n", "viejo\r\n", true},
        {"another file waits beside the target", "otro\r\n", "viejo\r\n", false},
        {"its new file is already in place", nullptr, "nuevo 1\r\nnuevo 2\r\n", true},
    };
    for (const EarlierRowCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = dir.filePath(QString::fromLatin1(kTargetName));
        prepare(dir.path(), false);
        const auto put = [](const QString& path, const char* bytes) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        put(target, c.target);
        if (c.staged != nullptr) {
            put(dir.filePath(QStringLiteral(".") + QString::fromLatin1(kTargetName) +
                             QStringLiteral(".nuevo")),
                c.staged);
        }
        Database db(QStringLiteral("replacement_earlier_row"));
        db.open(fileParams(dir.path()));
        db.execute(QStringLiteral("INSERT INTO YQ_SYS_REEMPLAZO_ARCHIVO (Nombre_MAQ, Archivo, Suma_Control)"
                                  " VALUES (:maquina, :archivo, :suma)"),
                   {{QStringLiteral(":maquina"), QSysInfo::machineHostName()},
                    {QStringLiteral(":archivo"), QDir::cleanPath(QFileInfo(target).absoluteFilePath())},
                    {QStringLiteral(":suma"), sha256}});

        const QStringList problems = finishInterruptedReplacements(db);
        EXPECT_EQ(problems.isEmpty(), c.agrees) << problems.join(' ').toStdString();
        EXPECT_EQ(bytesOf(target), c.agrees ? kNew : kOld);
        EXPECT_EQ(filesIn(dir.path()), QStringList{QString::fromLatin1(kTargetName)});
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_REEMPLAZO_ARCHIVO")).toInt(), 0);
    }
}

// The child of the tests above; run only by them.
TEST(FileReplacement, DISABLED_StopsWhereTold) {
    const QString folder = qEnvironmentVariable(kFolder);
    const QByteArray step = qgetenv(kStopAt);
    ASSERT_FALSE(folder.isEmpty());
    Database db(QStringLiteral("replacement_child"));
    db.open(fileParams(folder));
    // Stopped as a kill would: no destructor, no rollback, nothing flushed.
    FileReplacement::setStepHook([](const char* reached) {
        if (qgetenv(kStopAt) == reached) {
            _exit(kStopped);
        }
    });
    replace(db, QDir(folder).filePath(QString::fromLatin1(kTargetName)), step == "writing");
    FileReplacement::setStepHook(nullptr);
}

// Two programs on one machine: the second starts, or replaces another file, while the first is
// writing; it must leave the first one's replacement alone.
TEST(FileReplacement, AReplacementInProgressIsLeftToItsOwnProgram) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QString::fromLatin1(kTargetName));
    prepare(dir.path(), true);
    Database db(QStringLiteral("replacement_first"));
    db.open(fileParams(dir.path()));
    Database other(QStringLiteral("replacement_second"));
    other.open(fileParams(dir.path()));

    FileReplacement replacement(db, target);
    QString error;
    ASSERT_TRUE(replacement.begin(&error)) << error.toStdString();
    ASSERT_TRUE(replacement.file().open(&error)) << error.toStdString();
    replacement.file().writeLine(QStringLiteral("nuevo 1"));
    replacement.file().writeLine(QStringLiteral("nuevo 2"));

    EXPECT_TRUE(finishInterruptedReplacements(other).isEmpty());
    {
        FileReplacement again(other, target);
        QString refused;
        EXPECT_FALSE(again.begin(&refused));
        EXPECT_EQ(refused, QStringLiteral("El archivo %1 se está generando en otra sesión de este equipo")
                               .arg(QDir::toNativeSeparators(target)));
    }
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_REEMPLAZO_ARCHIVO")).toInt(), 1);

    TransactionGuard guard(db);
    db.execute(QStringLiteral("DELETE FROM COPIA"));
    db.execute(QStringLiteral("INSERT INTO COPIA (linea) VALUES ('nuevo 1'), ('nuevo 2')"));
    ASSERT_TRUE(replacement.commit(guard, &error)) << error.toStdString();
    EXPECT_EQ(bytesOf(target), kNew);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QString::fromLatin1(kTargetName)});
}

TEST(FileReplacement, ADatabaseMadeBeforeNotedReplacementsStillReplacesFiles) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QString::fromLatin1(kTargetName));
    prepare(dir.path(), true);
    Database db(QStringLiteral("replacement_older_database"));
    db.open(fileParams(dir.path()));
    db.execute(QStringLiteral("DROP TABLE YQ_SYS_REEMPLAZO_ARCHIVO"));

    replace(db, target);
    EXPECT_EQ(bytesOf(target), kNew);
    EXPECT_EQ(rowsOf(db), (QStringList{QStringLiteral("nuevo 1"), QStringLiteral("nuevo 2")}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_REEMPLAZO_ARCHIVO")).toInt(), 0);
}

TEST(FileReplacement, ARefusedCommitLeavesTheEarlierFileAndNothingBesideIt) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QString::fromLatin1(kTargetName));
    prepare(dir.path(), true);
    Database db(QStringLiteral("replacement_refused"));
    db.open(fileParams(dir.path()));
    {
        FileReplacement replacement(db, target);
        QString error;
        ASSERT_TRUE(replacement.begin(&error));
        ASSERT_TRUE(replacement.file().open(&error));
        replacement.file().writeLine(QStringLiteral("nuevo 1"));
        TransactionGuard guard(db);
        db.execute(QStringLiteral("DELETE FROM COPIA"));
        // The run fails before its commit: the guard rolls back, then the replacement is undone.
    }
    EXPECT_EQ(filesIn(dir.path()), QStringList{QString::fromLatin1(kTargetName)});
    EXPECT_EQ(bytesOf(target), kOld);
    EXPECT_EQ(rowsOf(db), QStringList{QStringLiteral("viejo")});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_REEMPLAZO_ARCHIVO")).toInt(), 0);
}

}  // namespace
