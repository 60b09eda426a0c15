#include <gtest/gtest.h>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "support/TestEnv.h"

namespace {

int rowCount(test::TestEnv& env, const QString& table) {
    return env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

TEST(ProcessParameters, WrittenValueIsReadBackAndReplaced) {
    test::TestEnv env;
    DM_Comun().Graba_param_proceso(QStringLiteral("NOTA35"), QStringLiteral("FECHACIERR"),
                                   QStringLiteral("30/06/2024"));
    DM_Comun().Graba_param_proceso(QStringLiteral("NOTA35"), QStringLiteral("FECHACIERR"),
                                   QStringLiteral("31/07/2024"));
    EXPECT_EQ(rowCount(env, QStringLiteral("YQ_SYS_PARAM_PROCESO")), 1);

    QString value;
    bool found = false;
    DM_Comun().Busca_param_proceso(QStringLiteral("NOTA35"), QStringLiteral("FECHACIERR"), value, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(value, QStringLiteral("31/07/2024"));

    value = QStringLiteral("stale");
    DM_Comun().Busca_param_proceso(QStringLiteral("NOTA35"), QStringLiteral("CLASIFICA"), value, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(value, QString());
    value = QStringLiteral("stale");
    EXPECT_FALSE(
        DM_Comun().Busca_param_proceso(QStringLiteral("NOTA36"), QStringLiteral("FECHACIERR"), value));
    EXPECT_EQ(value, QString());
}

TEST(ProcessParameters, AddKeepsEveryRowAndDeleteRemovesThem) {
    test::TestEnv env;
    DM_Comun().Agrega_param_proceso(QStringLiteral("TSA-TABLA1"), QStringLiteral("30062024"),
                                    QStringLiteral("VIDA01"));
    DM_Comun().Agrega_param_proceso(QStringLiteral("TSA-TABLA1"), QStringLiteral("30062024"),
                                    QStringLiteral("PATRIM01"));
    EXPECT_EQ(rowCount(env, QStringLiteral("YQ_SYS_PARAM_PROCESO")), 2);
    EXPECT_TRUE(DM_Comun().Existe_param_proceso(QStringLiteral("TSA-TABLA1"), QStringLiteral("30062024"),
                                                QStringLiteral("PATRIM01")));

    DM_Comun().Elimina_Param_proceso2(QStringLiteral("TSA-TABLA1"), QStringLiteral("30062024"));
    EXPECT_EQ(rowCount(env, QStringLiteral("YQ_SYS_PARAM_PROCESO")), 0);

    // Errors are ignored: the table itself is gone here.
    env.exec(QStringLiteral("DROP TABLE YQ_SYS_PARAM_PROCESO"));
    EXPECT_NO_THROW(DM_Comun().Elimina_Param_proceso2(QStringLiteral("X"), QStringLiteral("Y")));
}

TEST(ProcessParameters, ExistsNeedsANonNullValueEqualToTheOneGiven) {
    test::TestEnv env;
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('NOGRUPO', 'CORDILLERA', 'LIM01');"
                       "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('NOGRUPO', 'CORDILLERA', 'LIM02');"
                       "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('NOGRUPO', 'NULA', NULL);"));
    struct Case {
        const char* parameter;
        const char* value;
        bool expected;
    } cases[] = {
        {"CORDILLERA", "", true},  // any non-null value
        {"CORDILLERA", "LIM02", true}, {"CORDILLERA", "LIM03", false},
        {"NULA", "", false},           {"OTRA", "", false},
    };
    for (const Case& c : cases) {
        const QString parameter = QString::fromUtf8(c.parameter);
        const QString value = QString::fromUtf8(c.value);
        EXPECT_EQ(DM_Comun().Existe_param_proceso(QStringLiteral("NOGRUPO"), parameter, value), c.expected)
            << c.parameter << " " << c.value;
        bool exists = !c.expected;
        DM_Comun().Existe_param_proceso(QStringLiteral("NOGRUPO"), parameter, value, exists);
        EXPECT_EQ(exists, c.expected) << c.parameter << " " << c.value;
    }
    EXPECT_FALSE(DM_Comun().QRY_General.isOpen());
}

TEST(ProcessParameters, WritingOutsideATransactionCommitsItsOwn) {
    test::TestEnv env;
    DM_Comun().Graba_param_proceso(QStringLiteral("SSN"), QStringLiteral("MONCONV"), QStringLiteral("ARS"));
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_EQ(rowCount(env, QStringLiteral("YQ_SYS_PARAM_PROCESO")), 1);
}

// Inside the caller's transaction the parameter joins the caller's work: committed or rolled back
// with it, never by the call.
TEST(ProcessParameters, WritingInsideTheCallersTransactionLeavesItToTheCaller) {
    test::TestEnv env;
    core::Database& db = env.db();
    db.StartTransaction();
    db.execute(QStringLiteral("INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('ANTES', 'X')"));
    DM_Comun().Graba_param_proceso(QStringLiteral("SVS-1835"), QStringLiteral("DIRECTORIO"),
                                   QStringLiteral("/tmp"));
    EXPECT_TRUE(db.InTransaction());
    EXPECT_TRUE(DM_Comun().Existe_param_proceso(QStringLiteral("SVS-1835"), QStringLiteral("DIRECTORIO"),
                                                QStringLiteral("/tmp")));
    db.Rollback();
    EXPECT_EQ(rowCount(env, QStringLiteral("YQ_SYS_PARAM_PROCESO")), 0);
    EXPECT_EQ(rowCount(env, QStringLiteral("YQ_SYS_TRAN_IMPLIC")), 0);

    core::TransactionGuard guard(db);
    DM_Comun().Agrega_param_proceso(QStringLiteral("SVS-1835"), QStringLiteral("DIRECTORIO"),
                                    QStringLiteral("/var"));
    EXPECT_TRUE(db.InTransaction());
    EXPECT_NO_THROW(guard.commit());
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(rowCount(env, QStringLiteral("YQ_SYS_PARAM_PROCESO")), 1);
}

TEST(ProcessParameters, FailedWriteRollsBackItsOwnTransactionAndLeavesTheCallers) {
    test::TestEnv env;
    core::Database& db = env.db();
    env.exec(QStringLiteral("DROP TABLE YQ_SYS_PARAM_PROCESO"));
    EXPECT_THROW(
        DM_Comun().Graba_param_proceso(QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("V")),
        core::DbError);
    EXPECT_FALSE(db.InTransaction());

    db.StartTransaction();
    EXPECT_THROW(
        DM_Comun().Agrega_param_proceso(QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("V")),
        core::DbError);
    EXPECT_TRUE(db.InTransaction());  // the caller decides
    db.Rollback();
}

}  // namespace
