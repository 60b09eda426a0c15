// The record writer's whole text: a separated record keeps a long text whole and the fields after
// it follow; a figure too wide for its field still fails the record.

#include "core/RecordLayout.h"

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/RecordRenderer.h"

namespace {

using core::FieldKind;
using core::RecordLayout;

// A five-wide text, ";" and a three-wide figure: 9 characters when every value fits.
RecordLayout separatedRecord(unsigned textRules, unsigned digitRules = 0) {
    return {QStringLiteral("separated"),
            9,
            {{1, 5, FieldKind::Text, QStringLiteral("t"), 0, textRules},
             {6, 1, FieldKind::Constant, QStringLiteral(";"), 0, 0},
             {7, 3, FieldKind::Digits, QStringLiteral("n"), 0, digitRules}}};
}

TEST(RecordWholeText, ALongerTextIsWrittenWholeAndTheNextFieldFollowsIt) {
    using core::field_rule::Whole;
    struct Case {
        const char* what;
        unsigned rules;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"shorter, padded", Whole, "AB", "AB   ;007"},
        {"exact", Whole, "ABCDE", "ABCDE;007"},
        {"longer, whole: the record grows by two", Whole, "ABCDEFG", "ABCDEFG;007"},
        {"empty", Whole, "", "     ;007"},
        {"longer without the rule, cut", 0, "ABCDEFG", "ABCDE;007"},
    };
    for (const Case& c : cases) {
        const RecordLayout layout = separatedRecord(c.rules);
        ASSERT_EQ(core::layoutProblem(layout), QString()) << c.what;
        const QString text = QString::fromLatin1(c.text);
        QString byKey;
        QString error;
        ASSERT_TRUE(core::renderRecord(layout, {{QStringLiteral("t"), text}, {QStringLiteral("n"), 7.0}},
                                       byKey, &error))
            << c.what << ": " << error.toStdString();
        EXPECT_EQ(byKey, QString::fromLatin1(c.expected)) << c.what;
        // The writer by position takes its own way for texts: it must write the same record.
        core::FieldValues values(layout);
        values[0] = core::FieldValue::ofText(text);
        values[2] = core::FieldValue::ofNumber(7);
        QString byPosition;
        ASSERT_TRUE(core::renderRecord(layout, values, byPosition, &error)) << c.what;
        EXPECT_EQ(byPosition, byKey) << c.what;
    }
}

TEST(RecordWholeText, AFigureTooWideStillFailsTheRecord) {
    // The rule is for text: on a figure it changes nothing.
    const RecordLayout layout = separatedRecord(core::field_rule::Whole, core::field_rule::Whole);
    QString record;
    QString error;
    EXPECT_FALSE(core::renderRecord(
        layout, {{QStringLiteral("t"), QStringLiteral("ABCDEFG")}, {QStringLiteral("n"), 1234.0}}, record,
        &error));
    EXPECT_TRUE(record.isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("no cabe"))) << error.toStdString();
}

// A renderer writes each record of a run as renderRecord writes it alone, whatever the records before
// it held: a value repeated, changed, back to one of a few records before, of another kind, a record
// pushed out of place by a long text and one that failed.
TEST(RecordRendererRun, EachRecordIsTheOneRenderRecordWrites) {
    using namespace Qt::Literals::StringLiterals;
    using namespace core::field_rule;
    const RecordLayout layout{QStringLiteral("run"),
                              24,
                              {{1, 5, FieldKind::Text, QStringLiteral("t"), 0, Whole},
                               {6, 1, FieldKind::Constant, QStringLiteral(";"), 0, 0},
                               {7, 3, FieldKind::Digits, QStringLiteral("n"), 0, Signed},
                               {10, 8, FieldKind::Date, QStringLiteral("d"), 0, 0},
                               {18, 4, FieldKind::Amount, QStringLiteral("a"), 2, 0},
                               {22, 3, FieldKind::Text, QStringLiteral("u"), 0, 0}}};
    ASSERT_EQ(core::layoutProblem(layout), QString());
    const TDateTime day = core::EncodeDate(2024, 6, 28);
    const QVariant nullDate{QMetaType::fromType<double>()};
    struct Step {
        const char* what;
        QVariant t, n, d, a, u;  // invalid: no value
    };
    const Step steps[] = {
        {"first", u"AB"_s, 7.0, day, 1.25, u"X"_s},
        {"all repeated", u"AB"_s, 7.0, day, 1.25, u"X"_s},
        {"a figure changed", u"AB"_s, 8.0, day, 1.25, u"Y"_s},
        {"back to the figures of two records before", u"AB"_s, 7.0, day, 1.25, u"Y"_s},
        {"and again", u"AB"_s, 8.0, day + 1, 2.5, u"Y"_s},
        {"pushed two to the right by a long text", u"ABCDEFG"_s, 8.0, day, 1.25, u"Y"_s},
        {"back in place: the fields after the text written again", u"AB"_s, 8.0, day, 1.25, u"Y"_s},
        {"a figure too wide fails the record", u"CD"_s, 1234.0, day, 9.5, u"Z"_s},
        {"after a failure", u"CD"_s, 8.0, day, 9.5, u"Z"_s},
        {"a null date is not a missing one", u"CD"_s, 8.0, nullDate, 9.5, u"Z"_s},
        {"no date", u"CD"_s, 8.0, QVariant(), 9.5, u"Z"_s},
        {"numbers held as text", u"CD"_s, u"076"_s, QVariant(), u"9.5"_s, 3.0},
        {"another text", u"CD"_s, u"-77"_s, QVariant(), u"9.5"_s, 3.0},
        {"the text's number and a negative zero", u"CD"_s, -77.0, QVariant(), -0.0, 3.0},
        {"zero", u"CD"_s, -77.0, QVariant(), 0.0, 3.0},
        {"a number of another type", u"CD"_s, QVariant(9), QVariant(), 0.0, 3.0},
        {"no number after it", u"CD"_s, QVariant(), QVariant(), 0.0, 3.0},
    };
    core::RecordRenderer byPosition(layout);
    core::RecordRenderer byKey(layout);
    for (const Step& step : steps) {
        core::RecordValues named;
        core::FieldValues typed(layout);
        const std::pair<const char*, const QVariant*> fields[] = {
            {"t", &step.t}, {"n", &step.n}, {"d", &step.d}, {"a", &step.a}, {"u", &step.u}};
        for (const auto& [name, value] : fields) {
            if (!value->isValid()) {
                continue;
            }
            named.insert(QLatin1String(name), *value);
            const size_t at = static_cast<size_t>(core::fieldPosition(layout, QString::fromLatin1(name)));
            if (value->isNull()) {
                typed[at] = core::FieldValue::ofNull();
            } else if (value->typeId() == QMetaType::QString) {
                typed[at] = core::FieldValue::ofText(*static_cast<const QString*>(value->constData()));
            } else {
                typed[at] = core::FieldValue::ofNumber(value->toDouble());
            }
        }
        QString alone, errorAlone;
        const bool ok = core::renderRecord(layout, named, alone, &errorAlone);
        EXPECT_EQ(ok, std::string(step.what).find("fails") == std::string::npos) << step.what;
        QString record, error;
        EXPECT_EQ(byPosition.render(typed, record, &error), ok) << step.what;
        EXPECT_EQ(record.toStdString(), alone.toStdString()) << step.what;
        EXPECT_EQ(error, errorAlone) << step.what;
        error.clear();
        EXPECT_EQ(byKey.render(named, record, &error), ok) << step.what;
        EXPECT_EQ(record.toStdString(), alone.toStdString()) << step.what;
        EXPECT_EQ(error, errorAlone) << step.what;
    }
}

}  // namespace
