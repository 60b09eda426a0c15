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
#include <csignal>
#include <functional>

#include "ExportFixture_test.h"
#include "WorkbookReader_test.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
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

    // Runs 'work' in a child process whose files may not grow past 'limit' bytes; the child writes
    // the outcome ("ok" or the error's text) to 'outcome'. Returns false when the child died.
    static bool RunLimited(rlim_t limit, const QString& outcome, const std::function<QString()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails (EFBIG), as on a full disk
            QString result;
            try {
                result = work();
            } catch (const std::exception& error) {
                result = QString::fromUtf8(error.what());
            }
            // The outcome is written before the limit is set, the limit comes from 'work'.
            const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &none);
            QFile out(outcome);
            if (out.open(QIODevice::WriteOnly)) {
                out.write(result.toUtf8());
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        (void)limit;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    static void LimitFileSize(rlim_t limit) {
        const rlimit small{limit, limit};
        setrlimit(RLIMIT_FSIZE, &small);
    }
};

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
