#include <gtest/gtest.h>

#include "core/db/Database.h"
#include "session/DM_Comun.h"
#include "support/TestEnv.h"

namespace {

TEST(Rights, FlagsOfTheProfilesProgramRow) {
    test::TestEnv env;
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_PERFIL_OPC VALUES ('INVERSIONES', 'XJV_MD_90_01', 'S', 'S', 'N', 'N');"
        "INSERT INTO YQ_SYS_PERFIL_OPC VALUES ('CONSULTA', 'XJV_MD_90_01', 'N', 's', NULL, 'S');"));
    struct Case {
        const char* company;
        const char* profile;
        const char* program;
        bool execute, insert, remove, modify;
    } cases[] = {
        {"CORDILLERA", "INVERSIONES", "XJV_MD_90_01", true, true, false, false},
        {"OTRA", "INVERSIONES", "XJV_MD_90_01", true, true, false, false},      // the company is not read
        {"CORDILLERA", "CONSULTA", "XJV_MD_90_01", false, false, false, true},  // only "S" grants
        {"CORDILLERA", "INVERSIONES", "XJV_SU_100_01", false, false, false, false},  // no row
    };
    for (const Case& c : cases) {
        bool execute = !c.execute;
        bool insert = !c.insert;
        bool remove = !c.remove;
        bool modify = !c.modify;
        DM_Comun().valida_permiso(QString::fromUtf8(c.company), QString::fromUtf8(c.profile),
                                  QString::fromUtf8(c.program), execute, insert, remove, modify);
        EXPECT_EQ(execute, c.execute) << c.profile << " " << c.program;
        EXPECT_EQ(insert, c.insert) << c.profile << " " << c.program;
        EXPECT_EQ(remove, c.remove) << c.profile << " " << c.program;
        EXPECT_EQ(modify, c.modify) << c.profile << " " << c.program;
    }
}

class Implications : public test::DbTest {
  protected:
    void SetUp() override {
        env.exec(
            QStringLiteral("INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CRF', 'COMPRA');"
                           "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CRV', 'COMPRA');"
                           "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CORDILLERA', 'FECHAVIG');"));
    }
};

TEST_F(Implications, ExactPairOfCodeAndImplication) {
    EXPECT_TRUE(DM_Comun().transaccion_implica(QStringLiteral("CRF"), QStringLiteral("COMPRA")));
    EXPECT_TRUE(DM_Comun().transaccion_implica(QStringLiteral("CORDILLERA"), QStringLiteral("FECHAVIG")));
    EXPECT_FALSE(DM_Comun().transaccion_implica(QStringLiteral("CRF"), QStringLiteral("VENTA")));
    EXPECT_FALSE(DM_Comun().transaccion_implica(QStringLiteral("crf"), QStringLiteral("COMPRA")));

    // Once the caches plug in their table, it answers instead of the database.
    DM_Comun().setImplicationCache(
        [](const QString& code, const QString&) { return code == QLatin1String("VRF"); });
    EXPECT_TRUE(DM_Comun().transaccion_implica(QStringLiteral("VRF"), QStringLiteral("VENTA")));
    EXPECT_FALSE(DM_Comun().transaccion_implica(QStringLiteral("CRF"), QStringLiteral("COMPRA")));
    EXPECT_TRUE(DM_Comun().implicationInDatabase(QStringLiteral("CRF"), QStringLiteral("COMPRA")));
}

TEST_F(Implications, ListForAnInCondition) {
    EXPECT_EQ(DM_Comun().LLena_String_Implicancia(QStringLiteral("COMPRA")),
              QStringLiteral(" ( 'CRF','CRV' )"));
    EXPECT_EQ(DM_Comun().LLena_String_Implicancia(QStringLiteral("VENTA")), QStringLiteral("('X')"));
    EXPECT_FALSE(DM_Comun().QRY_General.isOpen());
}

// A code with quotes stays one literal in the statement the list is pasted into.
TEST_F(Implications, QuotesInsideACodeCannotChangeTheStatement) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('O''X', 'RARA');"
                       "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('X'') OR (''1''=''1', 'RARA');"));
    const QString list = DM_Comun().LLena_String_Implicancia(QStringLiteral("RARA"));
    EXPECT_EQ(list, QStringLiteral(" ( 'O''X','X'') OR (''1''=''1' )"));
    const int matched = env.db()
                            .scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_TRAN_IMPLIC WHERE "
                                                   "Codigo_Transaccion IN") +
                                    list)
                            .toInt();
    EXPECT_EQ(matched, 2);
    EXPECT_EQ(DM_Comun().transactionsWithImplication(QStringLiteral("RARA")),
              QStringList({QStringLiteral("O'X"), QStringLiteral("X') OR ('1'='1")}));
}

}  // namespace
