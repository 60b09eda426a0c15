// Exports under faults, each made real: a file-size limit in a child process (a full disk as the
// writers see it), a temporary workbook left by a killed export, a commit that the database
// refuses, a driver message that repeats the login.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include "ExportFixture_test.h"
#include "WorkbookReader_test.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "reports/export/TemplateFile.h"
#include "reports/export/WorkbookCheck.h"
#include "reports/export/WorkbookFile.h"

namespace {

using exports_test::ExportTest;

class ExportFaults : public ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        env.exec(
            "CREATE TABLE T_FALLA (Codigo VARCHAR(40), Monto NUMERIC);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO T_FALLA SELECT 'Código de la fila número ' || i, i * 1.25 FROM n;");
    }

    int count(const QString& table) {
        return env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    // Runs 'work' in a child process whose files may not grow past 'limit' bytes, and gives what
    // it ended with: "ok", or the text of the error it threw.
    QString runWithFileSizeLimit(rlim_t limit, const std::function<void()>& work) {
        const QString outcome = path(QStringLiteral("outcome"));
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails (EFBIG), as on a full disk
            rlimit limits{};
            getrlimit(RLIMIT_FSIZE, &limits);
            const rlim_t unlimited = limits.rlim_cur;
            limits.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &limits);
            QString result = QStringLiteral("ok");
            try {
                work();
            } catch (const reports::ExportError& error) {
                result = error.message();
            } catch (const std::exception& error) {
                result = QString::fromUtf8(error.what());
            }
            limits.rlim_cur = unlimited;
            setrlimit(RLIMIT_FSIZE, &limits);
            {
                QFile out(outcome);
                if (out.open(QIODevice::WriteOnly)) {
                    out.write(result.toUtf8());
                }
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const QString result = QString::fromUtf8(readBytes(outcome));
        QFile::remove(outcome);
        return result;
    }

    static reports::ExportQuery rows() {
        return reports::OpenExportQuery(QStringLiteral("SELECT Codigo, Monto FROM T_FALLA ORDER BY Monto"));
    }
};

TEST_F(ExportFaults, AWorkbookCutShortIsNeverReportedWritten) {
    // The sheet of 3,000 rows takes some 300 kB before it is zipped; the limit cuts the library's
    // own temporary file, not the much smaller book.
    for (const rlim_t limit : {rlim_t(150 * 1024), rlim_t(8 * 1024)}) {
        const QString outcome = runWithFileSizeLimit(limit, [] {
            reports::ExportQuery query = rows();
            RPreview().Genera_excel_dll(query, QStringLiteral("Cartera"), false);
        });
        // The library closes the cut book without an error: the check of what was written fails it.
        EXPECT_EQ(outcome, QStringLiteral("No se pudo grabar el libro %1: quedó incompleto (¿disco lleno?)")
                               .arg(path(QStringLiteral("Cartera1020300.XLSX"))))
            << limit;
        EXPECT_TRUE(files(QStringLiteral("*.XLSX")).isEmpty());
        EXPECT_TRUE(files(QStringLiteral(".*.tmp")).isEmpty());
    }
    // Without the limit the same export is whole.
    reports::ExportQuery query = rows();
    RPreview().Genera_excel_dll(query, QStringLiteral("Cartera"), false);
    const QStringList books = files(QStringLiteral("*.XLSX"));
    ASSERT_EQ(books.size(), 1);
    EXPECT_EQ(reports::LastSheetRow(path(books.first())), 8 + 3000);
}

TEST_F(ExportFaults, ATemplateKeepsTheOldOneUntilTheNewOneIsWholeAndNeedsATemporaryFolder) {
    const QString plantilla = path(QStringLiteral("Plantilla.csv"));
    {
        QFile old(plantilla);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("vieja\r\n");
    }
    // A full disk while the new one is written: the old template stays, nothing reads as written.
    const QString outcome = runWithFileSizeLimit(4, [&] {
        env.ui().answerQuestion(true);  // replace it
        if (reports::writeTemplateFile(QStringLiteral("Carga"), plantilla, {QStringLiteral("Codigo;Monto"), QStringLiteral("X;1")})) {
            throw std::runtime_error("escrita");
        }
        throw std::runtime_error(env.ui().lastMessage().text.toStdString());  // what the user was told
    });
    EXPECT_EQ(
        outcome,
        QStringLiteral("No se Puede accesar el archivo\nNo se pudo grabar el archivo %1: el disco está lleno")
            .arg(plantilla))
        << outcome.toStdString();
    EXPECT_EQ(readBytes(plantilla), QByteArray("vieja\r\n"));

    // Without a temporary folder (the root, or no folder at all) nothing is written.
    for (const QString& sinCarpeta : {QStringLiteral("/Plantilla.csv"), QStringLiteral("Plantilla.csv")}) {
        env.ui().clear();
        EXPECT_FALSE(reports::writeTemplateFile(QStringLiteral("Carga"), sinCarpeta, {QStringLiteral("A;B")}));
        EXPECT_FALSE(env.ui().contains(QStringLiteral("exitosamente")));
        EXPECT_TRUE(env.ui().contains(QStringLiteral("No existe directorio temporal")));
        EXPECT_FALSE(QFile::exists(sinCarpeta));
    }
    EXPECT_TRUE(opener.opened().isEmpty());
}

TEST_F(ExportFaults, ATextExportOnAFullDiskSaysSoWithThePath) {
    const QString target = path(QStringLiteral("posiciones.txt"));
    const QString outcome = runWithFileSizeLimit(16 * 1024, [&] {
        reports::ExportQuery query = rows();
        RPreview().QueryToTxt(target, QStringLiteral(";"), query);
    });
    EXPECT_EQ(outcome, QStringLiteral("No se pudo grabar el archivo %1: el disco está lleno").arg(target));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(files(QStringLiteral("posiciones*")), QStringList());
}

TEST_F(ExportFaults, TemporaryBooksLeftByAKilledExportGoAtTheNextExport) {
    const auto leave = [&](const QString& name, qint64 ageSeconds) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PK");
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                         QFileDevice::FileModificationTime);
    };
    leave(QStringLiteral(".Cartera1020300.XLSX.0a1b2c3d4e5f.tmp"), 3600);  // left by a kill
    leave(QStringLiteral(".Otra.XLSX.00112233aabb.tmp"), 5);               // an export zipping now
    leave(QStringLiteral(".notas.tmp"), 3600);                             // not ours
    reports::ExportQuery query = rows();
    RPreview().Genera_excel_dll(query, QStringLiteral("Cartera"), false);
    EXPECT_EQ(files(QStringLiteral(".*.tmp")),
              QStringList({QStringLiteral(".notas.tmp"), QStringLiteral(".Otra.XLSX.00112233aabb.tmp")}));
}

TEST_F(ExportFaults, AFailedAuditCommitLeavesNothingOpenAndIsTriedAgain) {
    // The audit detail row brings a child row whose parent is missing: the deferred key fails the
    // commit itself, after every insert went through.
    env.exec(
        "CREATE TABLE T_PADRE (Id INTEGER PRIMARY KEY);"
        "CREATE TABLE T_HIJO (Padre INTEGER REFERENCES T_PADRE(Id) DEFERRABLE INITIALLY DEFERRED);");
    env.db().execute(QStringLiteral(
        "CREATE TRIGGER T_AUDITA AFTER INSERT ON YQ_SYS_LOG_DET BEGIN INSERT INTO T_HIJO VALUES (99); END"));
    RPreview().bInsertado = false;
    EXPECT_THROW(RPreview().auditDownload(QStringLiteral("Cartera"), 3, true), core::DbError);
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_FALSE(RPreview().bInsertado);
    EXPECT_EQ(count(QStringLiteral("YQ_SYS_LOG")), 0);

    env.exec("DROP TRIGGER T_AUDITA;");
    RPreview().auditDownload(QStringLiteral("Cartera"), 3, true);
    EXPECT_TRUE(RPreview().bInsertado);
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_EQ(count(QStringLiteral("YQ_SYS_LOG")), 1);
    EXPECT_EQ(count(QStringLiteral("YQ_SYS_LOG_DET")), 1);
}

}  // namespace

namespace {

TEST_F(ExportFaults, ASheetThatCannotBeAddedLeavesTheBookAsItWas) {
    const QString book = path(QStringLiteral("Libro.xlsx"));
    {
        reports::ExportQuery query = reports::OpenExportQuery(QStringLiteral("SELECT Codigo FROM T_FALLA LIMIT 2"));
        RPreview().Genera_excel_dll_libro_hojas(query, QStringLiteral("Primera"), false, book);
    }
    const QByteArray before = readBytes(book);
    for (const rlim_t limit : {rlim_t(150 * 1024), rlim_t(before.size() + 1024)}) {
        const QString outcome = runWithFileSizeLimit(limit, [book] {
            reports::ExportQuery query = rows();
            RPreview().Genera_excel_dll_libro_hojas(query, QStringLiteral("Segunda"), false, book);
        });
        EXPECT_TRUE(outcome.startsWith(QStringLiteral("No se pudo grabar el libro"))) << outcome.toStdString();
        EXPECT_EQ(readBytes(book), before) << limit;
        EXPECT_TRUE(files(QStringLiteral(".*.tmp")).isEmpty());
    }
}

}  // namespace

namespace {

// A folder that refuses every write (a folder under a plain file refuses it even to root): the
// error names the book and the system's reason, for a book named by the program and for a book
// of several sheets named by its caller.
TEST_F(ExportFaults, ABookIntoAFolderThatRefusesWritesNamesTheFileAndTheReason) {
    {
        QFile plug(path(QStringLiteral("lleno")));
        ASSERT_TRUE(plug.open(QIODevice::WriteOnly));
    }
    const QString folder = path(QStringLiteral("lleno")) + QLatin1Char('/');
    DM_Variables_Menu().sDirExcel = folder;
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOTDIR));
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"Cartera1020300.XLSX",
         [] {
             reports::ExportQuery query = rows();
             RPreview().Genera_excel_dll(query, QStringLiteral("Cartera"), false);
         }},
        {"Libro.xlsx",
         [folder] {
             reports::ExportQuery query = rows();
             RPreview().Genera_excel_dll_libro_hojas(query, QStringLiteral("Hoja"), false,
                                                     folder + QStringLiteral("Libro.xlsx"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        try {
            c.write();
        } catch (const reports::ExportError& error) {
            message = error.message();
        }
        EXPECT_EQ(message, QStringLiteral("No se pudo grabar el libro %1: %2")
                               .arg(folder + QString::fromLatin1(c.name), reason));
    }
}

}  // namespace
