#include <gtest/gtest.h>

#include "support/TestEnv.h"

TEST(CacheModules, AreCreatedWithTheSession) {
    test::TestEnv env;
}
