#include <gtest/gtest.h>

#include "support/TestEnv.h"

TEST(ReportsModules, AreCreatedWithTheSession) {
    test::TestEnv env;
}
