#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "session/dmBaseDatos.h"
#include "support/TestEnv.h"

namespace {

std::vector<std::string>* events = nullptr;

struct FirstModule {
    FirstModule() { events->push_back("create first"); }
    ~FirstModule() { events->push_back("destroy first"); }
};

struct SecondModule {
    SecondModule() { events->push_back("create second"); }
    ~SecondModule() { events->push_back("destroy second"); }
};

}  // namespace

TEST(ModuleRegistry, CreatesInOrderAndDestroysInReverse) {
    std::vector<std::string> log;
    events = &log;
    {
        session::ModuleRegistry registry;
        registry.add<FirstModule>();
        registry.add<SecondModule>();
        EXPECT_TRUE(session::ModuleRegistry::has<SecondModule>());
    }
    EXPECT_EQ(log,
              (std::vector<std::string>{"create first", "create second", "destroy second", "destroy first"}));
    EXPECT_FALSE(session::ModuleRegistry::has<FirstModule>());
    EXPECT_THROW(session::ModuleRegistry::get<FirstModule>(), std::logic_error);
    events = nullptr;
}

TEST(ModuleRegistry, RefusesASecondRegistryOrModule) {
    session::ModuleRegistry registry;
    EXPECT_THROW(session::ModuleRegistry other, std::logic_error);
    registry.add<TDM_Global_Var>();
    EXPECT_THROW(registry.add<TDM_Global_Var>(), std::logic_error);
}

TEST(TestEnv, GivesAFreshSessionWithTheSchemaAndDemoData) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    EXPECT_TRUE(dmBaseDatos().Conexion_BaseDatos.isOpen());
    EXPECT_TRUE(dmBaseDatos().SQLLITEConnexion.isOpen());
    EXPECT_EQ(env.db()
                  .scalar(QStringLiteral("SELECT Razon_Social_Pat FROM YQ_SYS_IDENTIDAD "
                                         "WHERE Codigo_Identidad = :c"),
                          {{QStringLiteral(":c"), QStringLiteral("CORDILLERA")}})
                  .toString(),
              QStringLiteral("Compañía de Seguros de Vida Cordillera S.A."));
}

TEST(TestEnv, EachTestStartsFromAnEmptySchema) {
    // Rows written by one environment must not leak into the next.
    {
        test::TestEnv env;
        env.exec(
            QStringLiteral("INSERT INTO YQ_SYS_PERFIL (COD_PERFIL, CONSOLIDA) VALUES ('X', 'EMPRESA');"));
    }
    test::TestEnv env;
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_PERFIL")).toInt(), 0);
}
