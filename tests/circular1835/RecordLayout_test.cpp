// The layout writer: every registered layout is contiguous and of its record length, and each field
// kind formats as the supervisors' record tables say, with the carry of a rounded amount kept and a
// figure too wide for its field refused.

#include <gtest/gtest.h>

#include <cmath>

#include "circular1835/b1/B1Layout.h"
#include "core/DateTime.h"
#include "core/FixedWidth.h"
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

// The field rendered from its value by key; a text, a number, a null or no value is rendered by
// position too (where the writer takes shorter ways for texts and figures) and must give the same
// record or error.
QString renderOne(const RecordField& field, const QVariant& value, bool& ok, QString* error = nullptr) {
    const RecordLayout layout{QStringLiteral("one"), field.width, {field}};
    QString record;
    QString errorByKey;
    ok = core::renderRecord(layout, {{field.source, value}}, record, &errorByKey);
    core::FieldValues typed(layout);  // missing unless set below
    bool typedToo = true;             // other types render by key only
    if (value.isValid() && value.isNull()) {
        typed[0] = core::FieldValue::ofNull();
    } else if (value.typeId() == QMetaType::QString) {
        typed[0] = core::FieldValue::ofText(*static_cast<const QString*>(value.constData()));
    } else if (value.typeId() == QMetaType::Double) {
        typed[0] = core::FieldValue::ofNumber(value.toDouble());
    } else if (value.isValid()) {
        typedToo = false;
    }
    if (typedToo) {
        QString byPosition;
        QString errorByPosition;
        const bool okByPosition = core::renderRecord(layout, typed, byPosition, &errorByPosition);
        if (okByPosition != ok || byPosition != record || errorByPosition != errorByKey) {
            ADD_FAILURE() << value.toString().toStdString() << " by position: \"" << byPosition.toStdString()
                          << "\" " << errorByPosition.toStdString() << "; by key: \"" << record.toStdString()
                          << "\" " << errorByKey.toStdString();
        }
    }
    if (error) {
        *error = errorByKey;
    }
    return record;
}

RecordField field(int width, FieldKind kind, int decimals = 0, unsigned rules = 0, int places = 0) {
    return {1, width, kind, QStringLiteral("v"), decimals, rules, places};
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
        {"amount truncated after 10 places",
         field(8, FieldKind::Amount, 4, TruncatedDecimals | TruncatedFrom10), 3.14159999, "00031415"},
        {"amount absolute", field(7, FieldKind::Amount, 4, Absolute), -98.76543, "0987654"},
        // Rounded at the last of its places, then cut: 12.3456789 at 6 is 12.345679, cut to 3.
        {"3 decimals of 6", field(16, FieldKind::Amount, 3, 0, 6), 12.3456789, "0000000000012345"},
        {"3 decimals of 6 below the cut", field(6, FieldKind::Amount, 3, 0, 6), 1.2346, "001234"},
        {"3 decimals of 6 rounded up", field(6, FieldKind::Amount, 3, 0, 6), 1.2349996, "001235"},
        // The carry of the whole value reaches the integer part: 3.9996 at 3 is 4.000, 949.999999999
        // at 6 is 950.000000, 0.9999996 at 6 is 1.000000.
        {"3 decimals of 3 carried", field(13, FieldKind::Amount, 3, 0, 3), 3.9996, "0000000004000"},
        {"5 decimals of 6 carried", field(15, FieldKind::Amount, 5, 0, 6), 949.999999999, "000000095000000"},
        {"3 decimals of 6 carried", field(13, FieldKind::Amount, 3, 0, 6), 0.9999996, "0000000001000"},
        {"signed decimals of the magnitude", field(14, FieldKind::Amount, 3, Signed, 3), -2.25,
         "-0000000002250"},
        {"digits rounded", field(3, FieldKind::Digits), 12.5, "013"},
        {"digits integer part", field(3, FieldKind::Digits, 0, IntegerPart), 12.9, "012"},
        {"digits of a numeric text", field(9, FieldKind::Digits), QStringLiteral("076123456"), "076123456"},
        {"digits signed positive", field(14, FieldKind::Digits, 0, Signed), 0.0, "+0000000000000"},
        {"digits signed negative", field(14, FieldKind::Digits, 0, Signed), -12.0, "-0000000000012"},
        // The sign of its own is the value's, also when the digits round to nothing; under
        // IntegerPart, that of the truncated value.
        {"digits signed rounding to zero", field(14, FieldKind::Digits, 0, Signed), -0.4, "-0000000000000"},
        {"integer part signed by its truncation", field(14, FieldKind::Digits, 0, Signed | IntegerPart), -0.4,
         "+0000000000000"},
        {"rate rounding to zero", field(8, FieldKind::Rate), -0.00004, "-0000000"},
        {"truncated rate cut to zero", field(8, FieldKind::Rate, 4, TruncatedDecimals), -0.00001, "-0000000"},
        {"sign of a negative", field(1, FieldKind::Sign), -0.4, "-"},
        {"sign of zero", field(1, FieldKind::Sign), 0.0, "+"},
        {"sign missing", field(1, FieldKind::Sign), QVariant(), "+"},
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
        {"null date kept", field(8, FieldKind::Date, 0, ZeroDateAsZeros | NullDateAsDate), kNullDateColumn,
         "18991230"},
        {"zero date beside a null kept", field(8, FieldKind::Date, 0, ZeroDateAsZeros | NullDateAsDate), 0.0,
         "00000000"},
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

// The cut decimals as a writer of its own makes them: printed with their places, the kept digits read back.
double truncatedByText(double value, int decimals, int places) {
    const QString text = QString::number(std::fabs(value), 'f', places);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const double magnitude = (text.left(dot) + text.mid(dot + 1, decimals)).toDouble();
    return value < 0 ? -magnitude : magnitude;
}

// Every numeric rule writes what the general fixed-width writer writes from the same figure, over
// halves, carries, negatives, ties at the last printed place, large and tiny values and a sweep.
TEST(RecordLayouts, NumbersRenderAsTheGeneralWriterWritesThem) {
    std::vector<double> values{0.0,
                               -0.0,
                               0.5,
                               1.5,
                               2.5,
                               -0.5,
                               -2.5,
                               0.125,
                               0.0125,
                               9.995,
                               -9.995,
                               1.005,
                               2.675,
                               12.996,
                               12.99996,
                               0.00005,
                               0.000049999,
                               1e-9,
                               5e-9,
                               0.001953125,
                               0.00009999995,
                               3.14159999,
                               2.34569999,
                               -1234.56785,
                               123456789.123456789,
                               999999999.99995,
                               1e13,
                               1e14 + 0.5,
                               1e15,
                               -1e15,
                               4503599627370495.5,
                               9007199254740993.0,
                               1e17,
                               0.1 + 0.2,
                               1005.5,
                               -0.00001};
    unsigned long long sweep = 88172645463325252ULL;  // xorshift state: the same values on every run
    for (int i = 0; i < 20000; ++i) {
        sweep ^= sweep << 13;
        sweep ^= sweep >> 7;
        sweep ^= sweep << 17;
        const double unit = static_cast<double>(sweep % 1000000007ULL) / 1000000007.0;
        const double scale = std::pow(10.0, static_cast<int>(sweep % 29) - 12);
        const double value = (sweep & 1) ? -unit * scale : unit * scale;
        values.push_back(value);
        values.push_back(std::round(value * 1e4) / 1e4 + 0.00005);  // near a half at the 4th place
    }
    struct Rule {
        RecordField field;
        bool withSign;
    };
    const Rule rules[] = {
        {field(17, FieldKind::Amount, 4), false},
        {field(17, FieldKind::Amount, 2), false},
        {field(7, FieldKind::Amount, 4, Absolute), false},
        {field(13, FieldKind::Digits), false},
        {field(13, FieldKind::Digits, 0, IntegerPart), false},
        {field(14, FieldKind::Digits, 0, Signed), true},
        {field(8, FieldKind::Rate), true},
        {field(8, FieldKind::Rate, 4, TruncatedDecimals), true},
        {field(17, FieldKind::Amount, 4, TruncatedDecimals | TruncatedFrom10), false},
        {field(5, FieldKind::Amount, 2, TruncatedDecimals), false},
        {field(16, FieldKind::Amount, 3, 0, 6), false},
        {field(14, FieldKind::Amount, 3, Signed, 6), true},
    };
    for (const Rule& r : rules) {
        const RecordField& f = r.field;
        const int decimals = f.kind == FieldKind::Rate ? 4 : f.decimals;
        for (const double v : values) {
            const double value = (f.rules & Absolute) ? std::fabs(v) : v;
            bool overflow = false;
            QString expected;
            const int places = f.places > 0                    ? f.places
                               : (f.rules & TruncatedDecimals) ? ((f.rules & TruncatedFrom10) ? 10 : 8)
                                                               : 0;
            if (places > decimals) {
                expected = core::fwNumber(truncatedByText(value, decimals, places), f.width, 0, r.withSign,
                                          &overflow);
                if (r.withSign && !overflow) {
                    expected[0] = QChar(core::signOf(value));  // the value's, not the cut figure's
                }
            } else if (f.rules & IntegerPart) {
                expected = core::fwNumber(std::trunc(value), f.width, 0, r.withSign, &overflow);
            } else {
                expected = core::fwNumber(value, f.width, decimals, r.withSign, &overflow);
            }
            bool ok = false;
            const QString out = renderOne(f, v, ok);
            ASSERT_EQ(ok, !overflow) << f.width << "/" << decimals << " rules " << f.rules << ": " << v;
            if (ok) {
                ASSERT_EQ(out, expected) << f.width << "/" << decimals << " rules " << f.rules << ": "
                                         << QString::number(v, 'g', 17).toStdString();
            }
        }
    }
}

// A record rendered from values by field position is the record rendered from the same values by
// key, for every kind of value: text, number, missing, null, and other types read as QVariant reads them.
TEST(RecordLayouts, ValuesByPositionRenderAsValuesByKey) {
    const RecordLayout layout{
        QStringLiteral("both"),
        62,
        {{1, 1, FieldKind::Constant, QStringLiteral("2")},
         {2, 6, FieldKind::Text, QStringLiteral("t")},
         {8, 6, FieldKind::Text, QStringLiteral("tn")},
         {14, 9, FieldKind::Digits, QStringLiteral("n")},
         {23, 9, FieldKind::Digits, QStringLiteral("nt")},
         {32, 8, FieldKind::Date, QStringLiteral("d"), 0, ZeroDateAsZeros | NullDateAsDate},
         {40, 8, FieldKind::Rate, QStringLiteral("r"), 4, TruncatedDecimals},
         {48, 3, FieldKind::Blanks, QString()},
         {51, 12, FieldKind::Amount, QStringLiteral("a"), 4}}};
    const QString text = QStringLiteral(" Año ");
    const QString digits = QStringLiteral(" 076123456 ");
    const core::FieldValue kNull = core::FieldValue::ofNull();
    struct Case {
        const char* what;
        std::vector<core::FieldValue> typed;  // by position, the constant's and the blanks' ignored
        core::RecordValues named;
    };
    const Case cases[] = {
        {"values",
         {{},
          core::FieldValue::ofText(text),
          core::FieldValue::ofNumber(12.5),
          core::FieldValue::ofNumber(12.5),
          core::FieldValue::ofText(digits),
          core::FieldValue::ofNumber(core::EncodeDate(2024, 1, 31)),
          core::FieldValue::ofNumber(-2.34569999),
          {},
          core::FieldValue::ofNumber(1234.56785)},
         {{QStringLiteral("t"), text},
          {QStringLiteral("tn"), 12.5},
          {QStringLiteral("n"), 12.5},
          {QStringLiteral("nt"), digits},
          {QStringLiteral("d"), core::EncodeDate(2024, 1, 31)},
          {QStringLiteral("r"), -2.34569999},
          {QStringLiteral("a"), 1234.56785}}},
        {"missing", {}, {}},
        {"null",
         {{}, kNull, kNull, kNull, kNull, kNull, kNull, {}, kNull},
         {{QStringLiteral("t"), QVariant(QMetaType::fromType<QString>())},
          {QStringLiteral("tn"), QVariant(QMetaType::fromType<double>())},
          {QStringLiteral("n"), QVariant(QMetaType::fromType<double>())},
          {QStringLiteral("nt"), QVariant(QMetaType::fromType<QString>())},
          {QStringLiteral("d"), QVariant(QMetaType::fromType<double>())},
          {QStringLiteral("r"), QVariant(QMetaType::fromType<double>())},
          {QStringLiteral("a"), QVariant(QMetaType::fromType<double>())}}},
        {"empty texts",
         {{},
          core::FieldValue::ofText(u""),
          {},
          core::FieldValue::ofText(u"  "),
          {},
          core::FieldValue::ofText(u"")},
         {{QStringLiteral("t"), QString()},
          {QStringLiteral("n"), QStringLiteral("  ")},
          {QStringLiteral("d"), QString()}}},
    };
    for (const Case& c : cases) {
        core::FieldValues typed(layout);
        for (size_t i = 0; i < c.typed.size(); ++i)
            typed[i] = c.typed[i];
        QString byPosition, byKey, errorByPosition, errorByKey;
        const bool okByPosition = core::renderRecord(layout, typed, byPosition, &errorByPosition);
        const bool okByKey = core::renderRecord(layout, c.named, byKey, &errorByKey);
        EXPECT_TRUE(okByKey) << c.what << ": " << errorByKey.toStdString();
        EXPECT_EQ(okByPosition, okByKey) << c.what;
        EXPECT_EQ(byPosition, byKey) << c.what;
    }
    // Other types by key (an int, a date column read as text) against the same figures by position.
    core::FieldValues typed(layout);
    typed[3] = core::FieldValue::ofNumber(7);
    typed[4] = core::FieldValue::ofNumber(7);
    typed[5] = core::FieldValue::ofText(u"12A");
    QString byPosition, byKey, errorByPosition, errorByKey;
    EXPECT_FALSE(core::renderRecord(layout, typed, byPosition, &errorByPosition));
    EXPECT_FALSE(core::renderRecord(layout,
                                    {{QStringLiteral("n"), 7},
                                     {QStringLiteral("nt"), qint64(7)},
                                     {QStringLiteral("d"), QStringLiteral("12A")}},
                                    byKey, &errorByKey));
    EXPECT_EQ(errorByPosition, errorByKey);
    EXPECT_TRUE(errorByKey.contains(QStringLiteral("12A"))) << errorByKey.toStdString();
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
