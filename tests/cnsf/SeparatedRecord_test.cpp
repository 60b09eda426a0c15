// The "|"-separated fields of the CNSF files: texts cut (or padded) to their width, amounts
// rounded half away with their decimals, integer parts, and the fields written empty when 0.
#include <gtest/gtest.h>

#include "cnsf/files/SeparatedRecord.h"
#include "cnsf/ri/RiLayout.h"
#include "core/DateTime.h"

using namespace Qt::Literals::StringLiterals;
using cnsf::SeparatedField;
using cnsf::SeparatedKind;

TEST(SeparatedRecord, FieldsAreWrittenInTheirFormat) {
    const SeparatedField amount{"a", SeparatedKind::Decimal, 0, 1, 2};
    const SeparatedField rate{"r", SeparatedKind::Decimal, 0, 3, 4};
    const SeparatedField nominal{"n", SeparatedKind::Decimal, 0, 11, 2};
    const SeparatedField serie{"s", SeparatedKind::Text, 20};
    const SeparatedField emisor{"e", SeparatedKind::Text, 10};
    const SeparatedField clave{"c", SeparatedKind::Text, 4, 1, 0, true};
    const SeparatedField consecutivo{"k", SeparatedKind::Integer, 0, 3};
    const SeparatedField plazo{"p", SeparatedKind::Integer, 0, 1, 0, false, true};
    const SeparatedField derivado{"d", SeparatedKind::Integer, 0, 1, 0, false, false, true};
    const SeparatedField pensiones{"q", SeparatedKind::Decimal, 0, 1, 2, false, false, false, true};
    const SeparatedField fecha{"f", SeparatedKind::Date};
    const struct {
        const SeparatedField& field;
        QVariant value;
        QString written;
    } cases[] = {
        {amount, 12.999, u"13.00"_s},
        {amount, -5.25, u"-5.25"_s},
        {amount, -0.004, u"0.00"_s},  // rounds to zero: no sign
        {amount, 1234567.5, u"1234567.50"_s},
        {rate, 5.25, u"005.2500"_s},
        {nominal, 0.0, u"00000000000.00"_s},
        {serie, u"BONOMX301231"_s, u"BONOMX301231"_s},    // 12 characters kept whole
        {emisor, u"EMISORDEQUINCE1"_s, u"EMISORDEQU"_s},  // 15 characters: the first 10
        {emisor, u"A|B"_s, u"A B"_s},                     // no quoting: a separator would split the line
        {clave, u"12"_s, u"12  "_s},
        {consecutivo, 7.0, u"007"_s},
        {consecutivo, 7.9, u"007"_s},  // the integer part
        {plazo, 90.5, u"91"_s},
        {derivado, 0.0, QString()},
        {pensiones, 0.0, u"0"_s},
        {pensiones, 3.456, u"3.46"_s},
        {fecha, core::EncodeDate(2025, 3, 31), u"31/03/2025"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cnsf::separatedField(c.field, c.value), c.written) << c.value.toString().toStdString();
}

TEST(SeparatedRecord, TheRiRecordHasItsFortyNineFieldsAndEndsWithBarSemicolon) {
    const QString line = cnsf::separatedLine(cnsf::riLayout(), {});
    EXPECT_EQ(line.count(u'|'), 49);
    EXPECT_TRUE(line.endsWith(u"|;"_s));
}
