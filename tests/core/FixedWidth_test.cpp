#include "core/FixedWidth.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// Halves are chosen exact in binary (0.125, 2.5) so the expected rounding is the rule's, not an
// accident of the representation.
struct NumberCase {
    double value;
    int width;
    int decimals;
    bool withSign;
    const char* expected;
    bool overflow;
};

TEST(FixedWidth, NumbersAreScaledRoundedAndZeroPadded) {
    const NumberCase cases[] = {
        {12.5, 6, 2, false, "001250", false},  // 12.50 -> 1250
        {1234567.891, 12, 2, false, "000123456789", false},
        {0.125, 5, 2, false, "00013", false},    // half away from zero: 12.5 -> 13
        {-0.125, 6, 2, false, "-00013", false},  // sign inside the width, zeros after it
        {2.5, 3, 0, false, "003", false},
        {-2.5, 3, 0, false, "-03", false},
        {0.125, 6, 2, true, "+00013", false},
        {-0.125, 6, 2, true, "-00013", false},
        {0, 4, 0, true, "+000", false},        // zero carries '+'
        {-0.004, 5, 2, true, "-0000", false},  // rounds to zero: the sign is the value's
        {-0.004, 4, 2, false, "0000", false},
        {1234.5, 4, 0, false, "1235", false},   // exactly fills the width
        {99999.5, 5, 0, false, "*****", true},  // rounding adds a digit
        {-1234, 4, 0, false, "****", true},     // the sign needs a place too
        {12345, 5, 0, true, "*****", true},
        {1e20, 10, 0, false, "**********", true},
        {NAN, 3, 0, false, "***", true},
        {INFINITY, 3, 0, true, "***", true},
    };
    for (const NumberCase& c : cases) {
        bool overflow = false;
        EXPECT_EQ(core::fwNumber(c.value, c.width, c.decimals, c.withSign, &overflow), QString(c.expected))
            << c.value << " width " << c.width << " decimals " << c.decimals;
        EXPECT_EQ(overflow, c.overflow) << c.value;
    }
}

TEST(FixedWidth, OverflowFlagCollectsAWholeLine) {
    bool overflow = false;
    QString line = core::fwNumber(1, 3, 0, false, &overflow);
    EXPECT_FALSE(overflow);
    line += core::fwNumber(1000, 3, 0, false, &overflow);
    line += core::fwInteger(7, 2, &overflow);  // a later field that fits does not clear it
    EXPECT_TRUE(overflow);
    EXPECT_EQ(line, QStringLiteral("001***07"));
    EXPECT_EQ(core::fwNumber(1000, 3, 0), QStringLiteral("***"));  // no flag given: still marked
}

TEST(FixedWidth, Integers) {
    bool overflow = false;
    EXPECT_EQ(core::fwInteger(42, 5), QStringLiteral("00042"));
    EXPECT_EQ(core::fwInteger(-42, 5), QStringLiteral("-0042"));
    EXPECT_EQ(core::fwInteger(0, 1), QStringLiteral("0"));
    EXPECT_EQ(core::fwInteger(LLONG_MIN, 20), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(core::fwInteger(123456, 5, &overflow), QStringLiteral("*****"));
    EXPECT_TRUE(overflow);
}

TEST(FixedWidth, TextIsLeftAlignedPaddedAndCut) {
    EXPECT_EQ(core::fwText(QStringLiteral("ABC"), 5), QStringLiteral("ABC  "));
    EXPECT_EQ(core::fwText(QStringLiteral("ABCDEFG"), 4), QStringLiteral("ABCD"));
    EXPECT_EQ(core::fwText(QString(), 3), QStringLiteral("   "));
    EXPECT_EQ(core::fwText(QStringLiteral("Año"), 3), QStringLiteral("Año"));
    EXPECT_EQ(core::fwText(QStringLiteral("X"), 0), QString());
}

TEST(FixedWidth, Dates) {
    const TDateTime leapDay = core::EncodeDate(2024, 2, 29);
    EXPECT_EQ(core::fwDateYmd(leapDay), QStringLiteral("20240229"));
    EXPECT_EQ(core::fwDateDmy(leapDay), QStringLiteral("29022024"));
    EXPECT_EQ(core::fwDateYmd(core::EncodeDate(1999, 1, 5)), QStringLiteral("19990105"));
    EXPECT_EQ(core::fwDateDmy(core::EncodeDate(1999, 1, 5)), QStringLiteral("05011999"));
    EXPECT_EQ(core::fwDateYmd(core::EncodeDate(2024, 12, 31) + 0.75),
              QStringLiteral("20241231"));  // time dropped
    EXPECT_EQ(core::fwDateYmd(core::kNullDate), QStringLiteral("00000000"));
    EXPECT_EQ(core::fwDateDmy(core::kNullDate), QStringLiteral("00000000"));
    EXPECT_EQ(core::fwDateYmd(1.0), QStringLiteral("18991231"));  // day 1 is a real date
}

TEST(FixedWidth, DecimalsWithAnExplicitSeparator) {
    struct Case {
        double value;
        int width;
        int decimals;
        QChar separator;
        const char* expected;
        bool overflow;
    };
    const Case cases[] = {
        {-12.5, 8, 2, u',', "  -12,50", false},
        {0.125, 6, 2, u'.', "  0.13", false},
        {-0.25, 5, 1, u',', " -0,3", false},
        {-0.001, 5, 2, u',', " 0,00", false},        // rounds to zero: no sign
        {1234, 6, 0, u',', "  1234", false},         // no separator without decimals
        {12345.678, 8, 2, u',', "12345,68", false},  // exactly fills the width
        {123456.78, 8, 2, u',', "********", true},
        {0.5, 3, 3, u',', "***", true},  // "0,500" needs 5 places
    };
    for (const Case& c : cases) {
        bool overflow = false;
        EXPECT_EQ(core::fwDecimal(c.value, c.width, c.decimals, c.separator, &overflow), QString(c.expected))
            << c.value;
        EXPECT_EQ(overflow, c.overflow) << c.value;
    }
}

}  // namespace
