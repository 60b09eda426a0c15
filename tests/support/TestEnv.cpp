#include "support/TestEnv.h"

#include "caches/CacheModules.h"
#include "core/db/DbError.h"
#include "core/db/SqlScript.h"
#include "investments/InvestmentModules.h"
#include "reports/ReportModules.h"
#include "session/dmBaseDatos.h"
#include "valuation/ValuationModules.h"

namespace test {

QString sourcePath(const QString& relative) {
    return QStringLiteral(XJV_SOURCE_DIR "/") + relative;
}

bool testsRunThroughOdbc() {
    return qEnvironmentVariable("XJV_TEST_DB").compare(QLatin1String("odbc"), Qt::CaseInsensitive) == 0;
}

core::ConnectionParams testDatabaseParams(const QTemporaryDir& dir) {
    core::ConnectionParams params;
    params.driverKind = QStringLiteral("SQLITE");
    if (!testsRunThroughOdbc()) {
        params.database = QStringLiteral(":memory:");
        return params;
    }
    if (!dir.isValid()) {
        throw core::DbError(QStringLiteral("No temporary folder for the test database"));
    }
    params.database = dir.filePath(QStringLiteral("test.sqlite"));
    params.createIfMissing = true;
    params.throughOdbc = true;
    return params;
}

core::ConnectionParams sharedFileParams(const QTemporaryDir& dir, const QString& fileName, int busyMilliseconds) {
    core::ConnectionParams params;
    params.driverKind = QStringLiteral("SQLITE");
    params.database = dir.filePath(fileName);
    params.throughOdbc = testsRunThroughOdbc();
    params.busyTimeoutMilliseconds = busyMilliseconds;
    return params;
}

TestEnv::TestEnv(Data data) {
    previousUi_ = core::currentUi();
    core::setUi(&ui_);
    registry_ = std::make_unique<session::ModuleRegistry>();
    session::addSessionModules(*registry_);
    caches::addCacheModules(*registry_);
    investments::addInvestmentModules(*registry_);
    valuation::addValuationModules(*registry_);
    reports::addReportModules(*registry_);

    dmBaseDatos().Conexion_BaseDatos.open(testDatabaseParams(dbDir_));
    dmBaseDatos().openLocalConnection();
    core::runSqlDirectory(db(), sourcePath(QStringLiteral("schema")));
    if (data == WithDemoData) {
        core::runSqlDirectory(db(), sourcePath(QStringLiteral("demo")));
    }
}

TestEnv::~TestEnv() {
    registry_.reset();
    core::setUi(previousUi_);
    for (const auto& question : ui_.unexpected()) {
        ADD_FAILURE() << "Unanswered question: " << question.title.toStdString() << " / "
                      << question.text.toStdString();
    }
    if (ui_.hasPendingAnswers()) {
        ADD_FAILURE() << "Scripted answers were left unused";
    }
}

core::Database& TestEnv::db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

void TestEnv::exec(const QString& sql) {
    core::runSqlText(db(), sql);
}

}  // namespace test
