#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Strings.h"

using core::FormatGeneral;

TEST(FormatGeneral, FixedNotationWithUpToFifteenSignificantDigits) {
    EXPECT_EQ(FormatGeneral(1234.5, u','), QStringLiteral("1234,5"));
    EXPECT_EQ(FormatGeneral(1234.5, u'.'), QStringLiteral("1234.5"));
    EXPECT_EQ(FormatGeneral(-2.25, u','), QStringLiteral("-2,25"));
    EXPECT_EQ(FormatGeneral(42.0, u','), QStringLiteral("42"));
    EXPECT_EQ(FormatGeneral(1.0 / 3.0, u'.'), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(FormatGeneral(0.1 + 0.2, u'.'), QStringLiteral("0.3"));
    EXPECT_EQ(FormatGeneral(123456789012345.0, u','), QStringLiteral("123456789012345"));
    EXPECT_EQ(FormatGeneral(1234567.0, u','), QStringLiteral("1234567"));  // no thousands separator
    EXPECT_EQ(FormatGeneral(0.0001, u','), QStringLiteral("0,0001"));
}

TEST(FormatGeneral, ScientificBelowOneTenThousandthAndFromOneE15) {
    EXPECT_EQ(FormatGeneral(1.5e-7, u','), QStringLiteral("1,5E-7"));
    EXPECT_EQ(FormatGeneral(1.5e-7, u'.'), QStringLiteral("1.5E-7"));
    EXPECT_EQ(FormatGeneral(0.00001, u','), QStringLiteral("1E-5"));
    EXPECT_EQ(FormatGeneral(-1.25e-10, u','), QStringLiteral("-1,25E-10"));
    EXPECT_EQ(FormatGeneral(1e15, u','), QStringLiteral("1E15"));
    EXPECT_EQ(FormatGeneral(1e20, u','), QStringLiteral("1E20"));
    EXPECT_EQ(FormatGeneral(2.5e100, u','), QStringLiteral("2,5E100"));
    EXPECT_EQ(FormatGeneral(1e-300, u'.'), QStringLiteral("1E-300"));
}

TEST(FormatGeneral, ZeroAndNonFiniteValuesWriteZero) {
    EXPECT_EQ(FormatGeneral(0.0, u','), QStringLiteral("0"));
    EXPECT_EQ(FormatGeneral(-0.0, u','), QStringLiteral("0"));
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN(), u','), QStringLiteral("0"));
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::infinity(), u','), QStringLiteral("0"));
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<double>::infinity(), u','), QStringLiteral("0"));
}

// Values of at most four decimals are written from their digits: each must read as the general
// form of fifteen significant digits writes it, whichever separator.
TEST(FormatGeneral, FourDecimalValuesReadAsTheGeneralForm) {
    const double values[] = {2.2,    3,       0.5,     0.0001,         -1.25,          4.125,  6.75,  100,
                             12.3456, 12.34567, -0.0005, 123456789.1234, 999999999.9999, 1e9 - 1, 0.1 + 0.2};
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        for (const double value : values) {
            QString general = QString::number(value, 'g', 15);
            general.replace(u'.', separator);
            EXPECT_EQ(FormatGeneral(value, separator), general) << value;
        }
    }
}
