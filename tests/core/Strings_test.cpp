#include "core/Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace core;

namespace {

QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

TEST(Strings, TrimRemovesBlanksAndControlCharacters) {
    struct Case {
        const char *text, *both, *left, *right;
    };
    const Case cases[] = {
        {"  abc  ", "abc", "abc  ", "  abc"},
        {"\t\r\nabc\x01\x1f", "abc", "abc\x01\x1f", "\t\r\nabc"},
        {" a b ", "a b", "a b ", " a b"},
        {"", "", "", ""},
        {" \t ", "", "", ""},
        {"\xc2\xa0"
         "a",
         "\xc2\xa0"
         "a",
         "\xc2\xa0"
         "a",
         "\xc2\xa0"
         "a"},  // no-break space is above ' ': kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Trim(S(c.text)), S(c.both));
        EXPECT_EQ(TrimLeft(S(c.text)), S(c.left));
        EXPECT_EQ(TrimRight(S(c.text)), S(c.right));
    }
    EXPECT_TRUE(IsBlank(QString()));
    EXPECT_TRUE(IsBlank(S(" \t\r\n")));
    EXPECT_FALSE(IsBlank(S(" a ")));
    EXPECT_FALSE(IsBlank(S("\xc2\xa0")));
}

// The quick trim gives what QString::trimmed() gives, whatever blank ends the text, and a null text
// stays null.
TEST(Strings, TrimmedTrimsAsQtDoes) {
    using namespace Qt::Literals::StringLiterals;
    const QString casos[] = {QString(),    u""_s,        u"H"_s,   u" H"_s,  u"H "_s,    u"\tH\n"_s,
                             u"\u00a0H"_s, u"H\u2003"_s, u"A B"_s, u"   "_s, u"\u00e1"_s};
    for (const QString& c : casos) {
        EXPECT_EQ(core::Trimmed(c), c.trimmed()) << c.toStdString();
        EXPECT_EQ(core::Trimmed(c).isNull(), c.trimmed().isNull()) << c.toStdString();
        EXPECT_EQ(core::Trimmed(QStringView(c)), QStringView(c).trimmed()) << c.toStdString();
    }
}

TEST(Strings, PadAndCut) {
    EXPECT_EQ(PadLeft(S("12"), 5, u'0'), S("00012"));
    EXPECT_EQ(PadLeft(S("ab"), 4), S("  ab"));
    EXPECT_EQ(PadLeft(S("123456"), 5, u'0'), S("123456"));  // padding never cuts
    EXPECT_EQ(PadRight(S("ab"), 4, u'*'), S("ab**"));
    EXPECT_EQ(PadRight(S("abcdef"), 4), S("abcdef"));
    EXPECT_EQ(PadRight(S("ab"), -1), S("ab"));

    EXPECT_EQ(Cut(S("abcdef"), 3), S("abc"));
    EXPECT_EQ(Cut(S("ab"), 5), S("ab"));
    EXPECT_EQ(Cut(S("abc"), 0), QString());
    EXPECT_EQ(Cut(S("abc"), -1), QString());
}

TEST(Strings, FixedFieldsAreExactlyTheirWidth) {
    struct Case {
        const char* text;
        int width;
        char16_t fill;
        const char *left, *right;
    };
    const Case cases[] = {
        {"ab", 5, u' ', "ab   ", "   ab"},
        {"abcdefg", 5, u' ', "abcde", "cdefg"},  // right-aligned keeps the end
        {"42", 5, u'0', "42000", "00042"},
        {"1234567", 5, u'0', "12345", "34567"},
        {"abcde", 5, u' ', "abcde", "abcde"},
        {"", 3, u'0', "000", "000"},
        {"Año", 4, u' ', "Año ", " Año"},  // widths count characters, not bytes
        {"abc", 0, u' ', "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FitLeft(S(c.text), c.width, QChar(c.fill)), S(c.left));
        EXPECT_EQ(FitRight(S(c.text), c.width, QChar(c.fill)), S(c.right));
    }
}

TEST(Strings, ReplaceAndCase) {
    EXPECT_EQ(ReplaceChar(S("a-b-c"), u'-', u'_'), S("a_b_c"));
    EXPECT_EQ(ReplaceChar(S("abc"), u'x', u'_'), S("abc"));
    EXPECT_EQ(UpperCase(S("Dirección año 1")), S("DIRECCIÓN AÑO 1"));
    EXPECT_EQ(LowerCase(S("ÑANDÚ Y Ü")), S("ñandú y ü"));
}

// A separated line has no quoting: a separator inside a value becomes a blank, so the line keeps
// its fields; other characters and an empty separator leave the value as it is.
TEST(Strings, ASeparatedValueNeverHoldsItsSeparator) {
    EXPECT_EQ(SeparatedValue(S("Ñuñoa; x"), u";"), S("Ñuñoa  x"));
    EXPECT_EQ(SeparatedValue(S("a|b|c"), u"|"), S("a b c"));
    EXPECT_EQ(SeparatedValue(S("a;b"), u"|"), S("a;b"));
    EXPECT_EQ(SeparatedValue(S("a::b"), u"::"), S("a b"));
    EXPECT_EQ(SeparatedValue(S("a;b"), u""), S("a;b"));
}

TEST(Strings, FormatFixedRoundsHalfAwayAndNeverWritesMinusZero) {
    struct Case {
        double value;
        int decimals;
        char16_t separator;
        const char* expected;
    };
    const Case cases[] = {
        {1234.5678, 2, u'.', "1234.57"},
        {1234.5678, 2, u',', "1234,57"},
        {0.125, 2, u'.', "0.13"},  // exact half (1/8), away from zero
        {-0.125, 2, u'.', "-0.13"},
        {1.005, 2, u'.', "1.00"},  // the double is 1.00499999...
        {2.5, 0, u',', "3"},
        {-2.5, 0, u',', "-3"},
        {7, 3, u',', "7,000"},
        {-0.001, 2, u'.', "0.00"},
        {-0.0, 2, u'.', "0.00"},
        {-0.004, 0, u'.', "0"},
        {1234.5, -1, u'.', "1230"},
        {std::numeric_limits<double>::quiet_NaN(), 2, u'.', "0.00"},
        {123456789012.345, 2, u'.', "123456789012.35"},  // the double is 123456789012.34500122...
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatFixed(c.value, c.decimals, QChar(c.separator)), S(c.expected));
    }
}

TEST(Strings, FormatFixedThousandsGroupsTheWholePart) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {1234567.891, 2, "1.234.567,89"},
        {-1234567.891, 2, "-1.234.567,89"},
        {999.999, 2, "1.000,00"},  // the rounding carry opens a new group
        {123, 0, "123"},
        {1000, 0, "1.000"},
        {-100, 0, "-100"},
        {-123456, 0, "-123.456"},
        {0.5, 2, "0,50"},
        {-0.001, 2, "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatFixedThousands(c.value, c.decimals, u',', u'.'), S(c.expected));
    }
    EXPECT_EQ(FormatFixedThousands(1234567.5, 1, u'.', u','), S("1,234,567.5"));
}

TEST(Strings, ParseNumberAcceptsOnlyTheGivenDecimalSeparator) {
    struct Good {
        const char* text;
        char16_t separator;
        double expected;
    };
    const Good good[] = {
        {"1234,56", u',', 1234.56}, {"1234.56", u'.', 1234.56},
        {" -0,5 ", u',', -0.5},     {"+3", u',', 3},
        {",5", u',', 0.5},          {"5,", u',', 5},
        {"1e3", u'.', 1000},        {"-2,5E-2", u',', -0.025},
    };
    for (const Good& c : good) {
        bool ok = false;
        EXPECT_EQ(ParseNumber(S(c.text), QChar(c.separator), &ok), c.expected) << c.text;
        EXPECT_TRUE(ok) << c.text;
    }
    const char* bad[] = {"", "  ", "abc", "1234.56", "1.234,56", "1,2,3", "- 1", "1,5x", ",", "1e999"};
    for (const char* text : bad) {
        bool ok = true;
        EXPECT_EQ(ParseNumber(S(text), u',', &ok), 0.0) << text;
        EXPECT_FALSE(ok) << text;
    }
    EXPECT_EQ(ParseNumber(S("12,5"), u','), 12.5);  // the flag is optional
}

TEST(Strings, ReadPlainDigitsTakesOnlyARunOfUpToFifteenDigits) {
    const struct {
        const char16_t* text;
        bool read;
        qint64 value;
    } cases[] = {
        {u"0", true, 0},           {u"000123", true, 123},          {u"96000000", true, 96000000},
        {u"999999999999999", true, 999999999999999}, {u"1000000000000000", false, 0},
        {u"", false, 0},           {u" 12", false, 0},              {u"12 ", false, 0},
        {u"+12", false, 0},        {u"-12", false, 0},              {u"1.5", false, 0},
        {u"1e3", false, 0},        {u"١٢", false, 0},
    };
    for (const auto& c : cases) {
        qint64 value = -1;
        EXPECT_EQ(core::ReadPlainDigits(QStringView(c.text), value), c.read)
            << QString::fromUtf16(c.text).toStdString();
        if (c.read) {
            EXPECT_EQ(value, c.value);
        }
    }
}
