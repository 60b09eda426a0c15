// The record writer's whole text: a separated record keeps a long text whole and the fields after
// it follow; a figure too wide for its field still fails the record.

#include "core/RecordLayout.h"

#include <gtest/gtest.h>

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

}  // namespace
