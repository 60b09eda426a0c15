#include "core/Rounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

using namespace core;

namespace {

struct Case {
    double value;
    int decimals;
    double expected;
    const char* why;
};

}  // namespace

TEST(Rounding, HalfAwayFromZero) {
    // Binary expansions quoted are the exact values of the double literals.
    const Case cases[] = {
        {2.5, 0, 3, "exact half, away from zero"},
        {-2.5, 0, -3, "exact half, away from zero on the negative side"},
        {3.5, 0, 4, "exact half"},
        {2.4999, 0, 2, "below the half"},
        {0.125, 2, 0.13, "0.125 = 1/8 is exact: c = 12.5"},
        {-0.125, 2, -0.13, "exact half, negative"},
        {1.005, 2, 1.00,
         "the double is 1.00499999999999989..., so c = 100.4999999999999893 stays below the half"},
        {-1.005, 2, -1.00, "same digits, negative"},
        {123.455, 2, 123.45, "the double is 123.45499999999999829..., below the half"},
        {8.345, 2, 8.35, "the double is 8.34500000000000063..., above the half"},
        {1234.5678, 2, 1234.57, "0.78 of the last step rounds up"},
        {0.1 + 0.2, 15, 0.3, "0.30000000000000004 at 15 places: the noise is dropped"},
        {1234.5, -1, 1230, "tens: c = 123.45"},
        {1235, -1, 1240, "tens: c = 123.5, half away"},
        {-1250, -2, -1300, "hundreds: c = -12.5, half away"},
        {7, 4, 7, "whole values are unchanged"},
        {1e15 + 0.5, 0, 1e15 + 1, "exact half of a large amount"},
        {-(1e15 + 0.5), 0, -(1e15 + 1), "same, negative"},
        {1e18, 2, 1e18, "c = 1e20 is past 2^63, where every extended value is whole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RoundHalfAway(c.value, c.decimals), c.expected) << c.value << " @" << c.decimals;
    }
}

namespace {

// Half away from zero worked on the exact decimal expansion of the double (printf gives every digit
// of it): the first dropped digit decides, and the kept digits are read back as the nearest double.
double HalfAwayByDigits(double value, int decimals) {
    std::string digits(1200, '\0');
    digits.resize(std::snprintf(digits.data(), digits.size(), "%.1100f", std::fabs(value)));
    const size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);
    if (digits[point + 1 + decimals] >= '5') {
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    kept.insert(kept.size() - decimals, ".");
    const double magnitude = std::strtod(kept.c_str(), nullptr);
    return magnitude == 0 ? 0.0 : (value < 0 ? -magnitude : magnitude);
}

}  // namespace

TEST(Rounding, HalfAwayMatchesTheExactDecimalDigits) {
    // Exact halves at each place and their neighbours a unit in the last place either side, from
    // cents up to past 2^52, where whole steps and the exact product's low part take over.
    std::mt19937_64 random(1835);
    for (int decimals = 0; decimals <= 10; ++decimals) {
        const double power = std::pow(10.0, decimals);
        for (int i = 0; i < 400; ++i) {
            const double scale = std::ldexp(1.0, static_cast<int>(random() % 56));
            const double whole =
                std::floor(static_cast<double>(random() % (1ULL << 53)) / (1ULL << 53) * scale);
            const double half = (whole + 0.5) / power;
            for (const double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)}) {
                for (const double value : {v, -v}) {
                    ASSERT_EQ(RoundHalfAway(value, decimals), HalfAwayByDigits(value, decimals))
                        << std::hexfloat << value << " @" << decimals;
                }
            }
        }
    }
}

TEST(Rounding, HalfAwayGivesZeroOnErrorsAndNoNegativeZero) {
    EXPECT_EQ(RoundHalfAway(std::numeric_limits<double>::quiet_NaN(), 2), 0.0);
    EXPECT_EQ(RoundHalfAway(std::numeric_limits<double>::infinity(), 2), 0.0);
    EXPECT_EQ(RoundHalfAway(-std::numeric_limits<double>::infinity(), 0), 0.0);
    EXPECT_EQ(RoundHalfAway(1.0, 6000), 0.0);  // 10^6000 overflows even extended precision

    // -0.001 at 2 places is zero, and must print as zero rather than "-0".
    EXPECT_FALSE(std::signbit(RoundHalfAway(-0.001, 2)));
    EXPECT_FALSE(std::signbit(RoundHalfAway(-0.0, 2)));
}

TEST(Rounding, HalfToEvenForWholeNumbers) {
    struct EvenCase {
        double value;
        long long expected;
    };
    const EvenCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {2.4999, 2},
        {2.5000001, 3},
        {-2.5000001, -3},
        {7.0, 7},
        {-7.0, -7},
        {4503599627370497.0, 4503599627370497LL},  // 2^52 + 1: no fraction left to round
        {-9223372036854775808.0, LLONG_MIN},       // -2^63 fits exactly
    };
    for (const EvenCase& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundHalfEven(9223372036854775808.0), 0);  // 2^63 is one past the largest long long
    EXPECT_EQ(RoundHalfEven(1e300), 0);
}

TEST(Rounding, TruncateDropsDigitsDespiteBinaryNoise) {
    const Case cases[] = {
        {1.15, 2, 1.15, "the double is 1.14999999999999991...: a bare truncation would give 1.14"},
        {-1.15, 2, -1.15, "same, negative"},
        {0.29, 2, 0.29, "the double is 0.28999999999999998...: a bare truncation would give 0.28"},
        {2.675, 2, 2.67, "the double is 2.67499999999999982...; the third digit is dropped either way"},
        {4.35, 1, 4.3, "the double is 4.34999999999999964...: 4.3 by truncation"},
        {1.159, 2, 1.15, "plain truncation"},
        {-1.159, 2, -1.15, "toward zero, not down"},
        {1.1499999, 2, 1.14, "a real difference of 1e-7 is not noise: the nudge must not lift it"},
        {0.999, 0, 0, "whole part only"},
        {1299.99, -2, 1200, "hundreds"},
        {-(1e15 + 0.75), 0, -1e15, "a large amount, toward zero"},
        {1234567890123.4, 0, 1234567890123, "a 1e-12 relative nudge (1.23) would cross the next peso"},
        {10000000000.124, 2, 10000000000.12, "c = 1e12: the nudge must stay below one cent"},
        {2.9999999999999, 0, 2, "1e-13 below 3 is some 225 units in the last place: real, not noise"},
        {123.4599999999999, 2, 123.45, "1e-13 below 123.46 is 7 units in the last place: real"},
        {0.57 * 100, 0, 57, "the product is 56.99999999999999 (one unit in the last place below)"},
        {10000000000.15, 2, 10000000000.15,
         "the double lies below .15 by a part of a unit in the last place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Truncate(c.value, c.decimals), c.expected) << c.value << " @" << c.decimals;
    }
    EXPECT_FALSE(std::signbit(Truncate(-0.001, 2)));
    EXPECT_EQ(Truncate(std::numeric_limits<double>::quiet_NaN(), 2), 0.0);
}

// Values whose binary form lies just under a decimal boundary: the digits are those of the exact
// binary value, never of a rounded product, so every compiler gives them alike. A product rounded to
// a double (a long double of 64 bits) or to 64 bits (an 80-bit one) lands on the boundary itself.
TEST(Rounding, TrickyValuesTakeTheDigitsOfTheirExactBinaryValue) {
    struct Tricky {
        double (*rule)(double, int);
        Case c;
    };
    const Tricky cases[] = {
        {RoundHalfAway,
         {2.675, 2, 2.67, "c = 267.49999999999998224: below the half; as a double the product is 267.5"}},
        {RoundHalfAway,
         {0.083745, 5, 0.08374, "c = 8374.49999999999999956: below the half, which 64 bits round up to"}},
        {RoundHalfAway,
         {-0.7312805, 6, -0.73128, "c = -731280.49999999999997: the same on the negative side"}},
        {RoundHalfAway, {8.26821275, 7, 8.2682127, "c = 82682127.4999999999977"}},
        {Truncate,
         {6014.49982, 5, 6014.49982,
          "c = 601449981.99999999997, 0.0003 units in the last place below: lifted"}},
        {Truncate,
         {6014.499819999996, 5, 6014.49981,
          "c = 601449981.99999963617, 4.0003 units below the step: the nudge of 4 leaves it under, though 64 "
          "bits round c plus the nudge up to the step"}},
        {Truncate,
         {0.04799899999999997, 6, 0.047998, "c = 47998.99999999997224, 4.0001 units below the step"}},
        {Truncate, {-0.04799899999999997, 6, -0.047998, "the same on the negative side"}},
        {Truncate, {0.047999, 6, 0.047999, "the literal itself lies 0.0001 units below: lifted"}},
    };
    for (const Tricky& t : cases) {
        SCOPED_TRACE(t.c.why);
        EXPECT_EQ(t.rule(t.c.value, t.c.decimals), t.c.expected) << t.c.value << " @" << t.c.decimals;
    }
}

TEST(Rounding, IntAndFracGoTowardZero) {
    EXPECT_EQ(Int(2.7), 2.0);
    EXPECT_EQ(Int(-2.7), -2.0);
    EXPECT_NEAR(Frac(2.75), 0.75, 0.0);
    EXPECT_NEAR(Frac(-2.75), -0.75, 0.0);
    EXPECT_EQ(Frac(-3.0), 0.0);
}
