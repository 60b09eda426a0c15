#include <gtest/gtest.h>

#include "support/TestEnv.h"

TEST(ValuationModules, AreCreatedWithTheSession) {
    test::TestEnv env;
}
