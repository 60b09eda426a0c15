// The layout writer: every registered layout is contiguous and of its record length, and each field
// kind formats as the supervisors' record tables say, with the carry of a rounded amount kept and a
// figure too wide for its field refused.

#include <gtest/gtest.h>

#include "circular1835/B1Layout.h"
#include "core/RecordLayout.h"

namespace {

using core::FieldKind;
using core::RecordField;
using core::RecordLayout;
using namespace core::field_rule;

TEST(RecordLayouts, EveryRegisteredLayoutIsContiguousAndOfItsRecordLength) {
    // The B1 layouts register themselves; touching one makes sure their unit is linked.
    EXPECT_EQ(circular1835::b1DetailLayout().length, 970);
    ASSERT_GE(core::registeredLayouts().size(), 3u);
    for (const RecordLayout* layout : core::registeredLayouts()) {
        EXPECT_EQ(core::layoutProblem(*layout), QString()) << layout->name.toStdString();
    }
    for (const RecordLayout* layout : {&circular1835::b1HeaderLayout(), &circular1835::b1DetailLayout(),
                                       &circular1835::b1TrailerLayout()}) {
        EXPECT_EQ(layout->length, circular1835::kB1RecordLength);
        QString record;
        ASSERT_TRUE(core::renderRecord(*layout, {}, record));
        EXPECT_EQ(record.size(), circular1835::kB1RecordLength) << layout->name.toStdString();
    }
}

TEST(RecordLayouts, TheCheckFindsGapsOverlapsAndAWrongLength) {
    const RecordLayout gap{QStringLiteral("gap"), 5, {{1, 2, FieldKind::Text, QStringLiteral("a")}, {4, 2, FieldKind::Text, QStringLiteral("b")}}};
    const RecordLayout overlap{QStringLiteral("overlap"), 3, {{1, 2, FieldKind::Text, QStringLiteral("a")}, {2, 2, FieldKind::Text, QStringLiteral("b")}}};
    const RecordLayout shortRecord{QStringLiteral("short"), 4, {{1, 3, FieldKind::Text, QStringLiteral("a")}}};
    const RecordLayout narrowRate{QStringLiteral("rate"), 6, {{1, 6, FieldKind::Rate, QStringLiteral("r")}}};
    for (const RecordLayout* layout : {&gap, &overlap, &shortRecord, &narrowRate}) {
        EXPECT_NE(core::layoutProblem(*layout), QString()) << layout->name.toStdString();
    }
}

struct FieldCase {
    const char* what;
    RecordField field;
    QVariant value;
    const char* expected;
};

QString renderOne(const RecordField& field, const QVariant& value, bool& ok, QString* error = nullptr) {
    const RecordLayout layout{QStringLiteral("one"), field.width, {field}};
    QString record;
    ok = core::renderRecord(layout, {{field.source, value}}, record, error);
    return record;
}

RecordField field(int width, FieldKind kind, int decimals = 0, unsigned rules = 0) {
    return {1, width, kind, QStringLiteral("v"), decimals, rules};
}

// A date column read as NULL.
const QVariant kNullDateColumn{QMetaType::fromType<double>()};

TEST(RecordLayouts, EachKindFormatsItsValue) {
    const FieldCase cases[] = {
        // Rounded as a whole: the carry reaches the integer part.
        {"amount carry", field(4, FieldKind::Amount, 2), 12.996, "1300"},
        {"amount carry 13+4", field(17, FieldKind::Amount, 4), 12.99996, "00000000000130000"},
        {"amount half away", field(6, FieldKind::Amount, 2), 0.125, "000013"},
        {"amount negative keeps every digit", field(5, FieldKind::Amount, 2), -1.5, "-0150"},
        {"amount truncated after 10 places", field(8, FieldKind::Amount, 4, TruncatedDecimals | TruncatedFrom10), 3.14159999, "00031415"},
        {"amount absolute", field(7, FieldKind::Amount, 4, Absolute), -98.76543, "0987654"},
        {"digits rounded", field(3, FieldKind::Digits), 12.5, "013"},
        {"digits integer part", field(3, FieldKind::Digits, 0, IntegerPart), 12.9, "012"},
        {"digits of a numeric text", field(9, FieldKind::Digits), QStringLiteral("076123456"), "076123456"},
        {"digits signed positive", field(14, FieldKind::Digits, 0, Signed), 0.0, "+0000000000000"},
        {"digits signed negative", field(14, FieldKind::Digits, 0, Signed), -12.0, "-0000000000012"},
        {"rate positive", field(8, FieldKind::Rate), 5.25, "+0052500"},
        {"rate small negative", field(8, FieldKind::Rate), -0.25, "-0002500"},
        {"rate negative", field(8, FieldKind::Rate), -1.5, "-0015000"},
        {"rate truncated", field(8, FieldKind::Rate, 4, TruncatedDecimals), 2.34569999, "+0023456"},
        {"rate missing", field(8, FieldKind::Rate), QVariant(), "+0000000"},
        {"date", field(8, FieldKind::Date), core::EncodeDate(2024, 1, 31), "20240131"},
        {"zero date", field(8, FieldKind::Date), 0.0, "18991230"},
        {"zero date as zeros", field(8, FieldKind::Date, 0, ZeroDateAsZeros), 0.0, "00000000"},
        {"missing date: a field not filled", field(8, FieldKind::Date), QVariant(), "00000000"},
        {"null date", field(8, FieldKind::Date), kNullDateColumn, "18991230"},
        {"null date as zeros", field(8, FieldKind::Date, 0, ZeroDateAsZeros), kNullDateColumn, "00000000"},
        {"null date kept", field(8, FieldKind::Date, 0, ZeroDateAsZeros | NullDateAsDate), kNullDateColumn, "18991230"},
        {"zero date beside a null kept", field(8, FieldKind::Date, 0, ZeroDateAsZeros | NullDateAsDate), 0.0, "00000000"},
        {"text padded", field(5, FieldKind::Text), QStringLiteral("AB"), "AB   "},
        {"text cut to its width", field(3, FieldKind::Text), QStringLiteral("ABCDEF"), "ABC"},
        {"missing digits", field(4, FieldKind::Digits), QVariant(), "0000"},
    };
    for (const FieldCase& c : cases) {
        bool ok = false;
        QString error;
        const QString out = renderOne(c.field, c.value, ok, &error);
        EXPECT_TRUE(ok) << c.what << ": " << error.toStdString();
        EXPECT_EQ(out, QString::fromLatin1(c.expected)) << c.what;
    }
}

TEST(RecordLayouts, AFigureThatDoesNotFitFailsNamingItsField) {
    const FieldCase cases[] = {
        {"digits", field(3, FieldKind::Digits), 1000.0, ""},
        {"digits rounded up out of the field", field(3, FieldKind::Digits), 999.5, ""},
        {"negative without room for its sign", field(3, FieldKind::Digits), -999.0, ""},
        {"amount", field(17, FieldKind::Amount, 4), 1e13, ""},
        {"rate", field(8, FieldKind::Rate), 1000.0, ""},
        {"truncated rate", field(8, FieldKind::Rate, 4, TruncatedDecimals), -1234.5, ""},
        {"not a number", field(9, FieldKind::Digits), QStringLiteral("12A"), ""},
        {"not a date", field(8, FieldKind::Date), QStringLiteral("31/01/2024"), ""},
    };
    for (const FieldCase& c : cases) {
        bool ok = true;
        QString error;
        const QString out = renderOne(c.field, c.value, ok, &error);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_TRUE(out.isEmpty()) << c.what;
        EXPECT_TRUE(error.contains(QStringLiteral("campo v"))) << c.what << ": " << error.toStdString();
    }
}

}  // namespace
