#include <gtest/gtest.h>

#include "session/ModuleRegistry.h"
#include "support/TestEnv.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"

TEST(ValuationModules, AreCreatedWithTheSession) {
    test::TestEnv env;
    EXPECT_TRUE(session::ModuleRegistry::has<TDM_Tabla_Mem_Desarr_TFija>());
}
