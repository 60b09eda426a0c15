// The RI file's run stopped as a kill would stop it, while its lines are written, right before and
// right after its rows commit: a child process (this test program again) writes the Mexican
// company's file over an earlier one, and the next start must find the file beside its rows and
// nothing else in the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cnsf/ri/RiRun.h"
#include "core/FileReplacement.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "session/DM_Variables_Menu.h"
#include "session/DatabaseBuilder.h"
#include "session/dmBaseDatos.h"
#include "support/ChildTest.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

#ifdef Q_OS_WIN
#include <process.h>
#else
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

const char* const kDatabase = "XJV_STOPPED_CNSF_DB";
const char* const kFolder = "XJV_STOPPED_CNSF_FOLDER";
const char* const kStopAt = "XJV_STOPPED_CNSF_AT";
constexpr int kStopped = 86;
const char* const kWriting = "writing";  // while the last position's line is written

const QByteArray kEarlier = "archivo anterior\r\n";
const QString kName = u"RI04213103.25S"_s;

core::ConnectionParams fileParams(const QString& path) {
    core::ConnectionParams params;
    params.driverKind = u"SQLITE"_s;
    params.database = path;
    params.throughOdbc = test::testsRunThroughOdbc();
    return params;
}

// Ends the program as it reaches the last of the run's three positions.
class StoppingProgress : public core::NullProgress {
  public:
    void setRecord(int done) override {
        if (done == 3 && qgetenv(kStopAt) == kWriting)
            _exit(kStopped);
        NullProgress::setRecord(done);
    }
};

TEST(StoppedCnsfFile, TheNextStartLeavesTheFileBesideItsRowsAndNothingElse) {
    const struct {
        const char* step;
        bool replaced;  // after the next start: the new file and rows, else the earlier ones
    } cases[] = {{kWriting, false}, {"recorded", false}, {"committed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("stopped at ") + c.step);
        QTemporaryDir dir;
        const QString database = dir.filePath(u"demo.sqlite"_s);
        session::buildDatabaseFile(database, test::sourcePath(u"schema"_s), test::sourcePath(u"demo"_s));
        const QString folder = dir.filePath(u"salida"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = QDir(folder).filePath(kName);
        {
            QFile earlier(target);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write(kEarlier);
        }
        const QString count = u"SELECT COUNT(*) FROM YQ_MEXICO_VAR_RI"_s;
        int earlierRows = 0;
        {
            core::Database db(u"before"_s);
            db.open(fileParams(database));
            earlierRows = db.scalar(count).toInt();
        }

        const test::ChildRun run =
            test::runChildTest(u"StoppedCnsfFile.DISABLED_WritesUntilStopped"_s,
                               {{QString::fromLatin1(kDatabase), database},
                                {QString::fromLatin1(kFolder), folder},
                                {QString::fromLatin1(kStopAt), QString::fromLatin1(c.step)}});
        ASSERT_EQ(run.exitCode, kStopped) << run.output.toStdString();

        core::Database db(u"next_start"_s);
        db.open(fileParams(database));
        EXPECT_TRUE(core::finishInterruptedReplacements(db).isEmpty());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{kName});
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        const int rows = db.scalar(count).toInt();
        if (c.replaced) {
            EXPECT_EQ(rows, 3);
            EXPECT_EQ(written.count("\r\n"), 3);
        } else {
            EXPECT_EQ(written, kEarlier);
            EXPECT_EQ(rows, earlierRows);
        }
    }
}

// The child of the test above; run only by it.
TEST(StoppedCnsfFile, DISABLED_WritesUntilStopped) {
    test::TestEnv env;
    dmBaseDatos().Conexion_BaseDatos.open(fileParams(qEnvironmentVariable(kDatabase)));
    test::startDemoUserSession();
    DM_Variables_Menu().sEmpresa_Usuario = u"MEXVIDA"_s;
    core::FileReplacement::setStepHook([](const char* reached) {
        if (qgetenv(kStopAt) == reached)
            _exit(kStopped);
    });
    cnsf::RiInputs in;
    in.closing.cierre = core::EncodeDate(2025, 3, 31);
    in.closing.anterior = core::EncodeDate(2025, 2, 28);
    in.closing.inicioAnterior = core::EncodeDate(2025, 2, 1);
    in.closing.tipoConversion = u"Moneda_Cartera"_s;
    in.closing.monedaConversion = u"MXN"_s;
    in.carpeta = qEnvironmentVariable(kFolder);
    env.ui().answerQuestion(true);  // the earlier file is replaced
    StoppingProgress progress;
    cnsf::Generacion_Var_Mexico_RI(in, progress);
    core::FileReplacement::setStepHook(nullptr);
    ADD_FAILURE() << "the run ended without reaching its stop: " << env.ui().lastMessage().text.toStdString();
}

}  // namespace
