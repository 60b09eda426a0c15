#include <gtest/gtest.h>

#include "core/Rounding.h"

using namespace core;

TEST(RoundByAdjustment, TypeRRoundsHalfAwayFromZero) {
    EXPECT_EQ(RoundByAdjustment(QStringLiteral("R"), 0, 2.5), 3);
    EXPECT_EQ(RoundByAdjustment(QStringLiteral("R"), 0, -2.5), -3);
    EXPECT_EQ(RoundByAdjustment(QStringLiteral("R"), 2, 1234.5678), 1234.57);
    EXPECT_EQ(RoundByAdjustment(QStringLiteral("R"), -1, 1235), 1240);
    // The same answer as the rounding rule itself, its extended-precision edges included.
    for (const double value : {1.005, -1.005, 123.455, 8.345, 0.125}) {
        EXPECT_EQ(RoundByAdjustment(QStringLiteral("R"), 2, value), RoundHalfAway(value, 2)) << value;
    }
}

TEST(RoundByAdjustment, AnyOtherTypeTruncates) {
    EXPECT_EQ(RoundByAdjustment(QStringLiteral("T"), 2, 1.239), 1.23);
    EXPECT_EQ(RoundByAdjustment(QStringLiteral("T"), 2, -1.239), -1.23);
    EXPECT_EQ(RoundByAdjustment(QStringLiteral("T"), 2, 1.15), 1.15);
    EXPECT_EQ(RoundByAdjustment(QStringLiteral("T"), 0, 2.5), 2);
    // The empty type and a lower-case "r" are not the rounding type either.
    EXPECT_EQ(RoundByAdjustment(QString(), 1, 10.56), 10.5);
    EXPECT_EQ(RoundByAdjustment(QStringLiteral("r"), 0, 2.5), 2);
    EXPECT_EQ(RoundByAdjustment(QStringLiteral("RR"), 0, 2.5), 2);  // only "R" itself rounds
    EXPECT_EQ(RoundByAdjustment(QStringLiteral(" R"), 0, 2.5), 2);
    for (const double value : {1.005, -1.005, 123.455, 8.345, 0.125}) {
        EXPECT_EQ(RoundByAdjustment(QStringLiteral("X"), 2, value), Truncate(value, 2)) << value;
    }
}
