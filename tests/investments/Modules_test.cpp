#include <gtest/gtest.h>

#include "support/TestEnv.h"

TEST(InvestmentsModules, AreCreatedWithTheSession) {
    test::TestEnv env;
}
