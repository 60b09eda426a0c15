#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <cmath>
#include <optional>

#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "support/LocaleGuard.h"
#include "support/TestEnv.h"

using session::fields::parseNumber;

namespace {

struct NumberCase {
    const char* text;
    std::optional<double> value;
};

void expectReadings(const QLocale& locale, std::initializer_list<NumberCase> cases) {
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(locale.name().toStdString() + " '" + c.text + "'");
        const std::optional<double> read = parseNumber(QString::fromUtf8(c.text), locale);
        ASSERT_EQ(read.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_DOUBLE_EQ(*read, *c.value);
        }
    }
}

TEST(NumberText, AWholeNumberOfTheLocaleIsReadAndAnythingElseRefused) {
    // Point-decimal: "," groups thousands, in threes.
    expectReadings(QLocale::c(), {{"1,000.50", 1000.5},
                                  {"1000.5", 1000.5},
                                  {" 7 ", 7.0},
                                  {"-3", -3.0},
                                  {"+2.25", 2.25},
                                  {"7,800,000,000", 7800000000.0},
                                  {"12abc", std::nullopt},
                                  {"4x0y", std::nullopt},
                                  {"1e308", std::nullopt},
                                  {"-", std::nullopt},
                                  {"", std::nullopt},
                                  {".5", std::nullopt},
                                  {"5.", std::nullopt},
                                  {"1,00.5", std::nullopt},
                                  {"1.000,50", std::nullopt},
                                  {"32/13/2024", std::nullopt},
                                  {"inf", std::nullopt},
                                  {"999999999999999", 999999999999999.0},
                                  {"1000000000000000", std::nullopt}});  // past what a double keeps to the unit
    // Comma-decimal: "." groups thousands.
    expectReadings(QLocale(QLocale::Spanish, QLocale::Chile), {{"1.000,50", 1000.5},
                                                               {"1000,5", 1000.5},
                                                               {"-3,25", -3.25},
                                                               {"1,000.50", std::nullopt},
                                                               {"1000.5", std::nullopt},
                                                               {"12a", std::nullopt}});
    // A locale grouping with a no-break space is typed with an ordinary one.
    expectReadings(QLocale(QLocale::French, QLocale::France), {{"1 000,5", 1000.5}, {"1000,5", 1000.5}});
}

TEST(NumberText, AFieldShowsANumberAsItReadsItBack) {
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Spanish, QLocale::Chile)}) {
        test::LocaleGuard guard(locale);
        for (double value : {7800000000.0, 1000.3, -0.05, 0.0}) {
            const QString shown = session::fields::numberText(value, 2);
            ASSERT_TRUE(parseNumber(shown).has_value()) << shown.toStdString();
            EXPECT_NEAR(*parseNumber(shown), value, 1e-9) << shown.toStdString();
        }
        EXPECT_EQ(parseNumber(session::fields::numberText(0.000125)).value_or(0), 0.000125);
    }
    test::LocaleGuard chile(QLocale(QLocale::Spanish, QLocale::Chile));
    EXPECT_EQ(session::fields::numberText(1234.5, 2), QStringLiteral("1234,50"));
}

TEST(TypedField, ADateFieldTakesDigitsIntoItsMaskAndReadsOnlyRealDates) {
    QLineEdit field;
    session::fields::makeDate(&field, QStringLiteral("Fecha Desde"));
    EXPECT_TRUE(session::fields::isBlank(&field));
    EXPECT_EQ(session::fields::dateOf(&field), std::optional<TDateTime>(core::kNullDate));
    const struct {
        const char* typed;
        const char* shown;
        bool date;
    } cases[] = {{"28062024", "28/06/2024", true},  {"28/06/2024", "28/06/2024", true}, {"29/02/2024", "29/02/2024", true},
                 {"29/02/2023", "29/02/2023", false}, {"32/13/2024", "32/13/2024", false}, {"12abc", "12//", false}};
    for (const auto& c : cases) {
        field.setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(field.text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(session::fields::dateOf(&field).has_value(), c.date) << c.typed;
    }
    field.setText(QStringLiteral("abc"));
    EXPECT_TRUE(session::fields::isBlank(&field));
}

TEST(TypedField, TheFirstFieldNotOfItsKindStopsTheCheckNamingIt) {
    test::TestEnv env;
    QWidget window;
    auto* amount = session::fields::numberField(&window, QStringLiteral("Ed_Monto"), QStringLiteral("Monto"));
    auto* date = session::fields::dateField(&window, QStringLiteral("Ed_Fecha"), QStringLiteral("Fecha"));
    auto* hidden = session::fields::numberField(&window, QStringLiteral("Ed_Oculto"), QStringLiteral("Oculto"));
    hidden->setText(QStringLiteral("x"));
    hidden->hide();  // a field the window hides takes no part
    window.show();
    EXPECT_TRUE(session::fields::checkFields(&window, QStringLiteral("Ventana")));
    amount->setText(QStringLiteral("12abc"));
    date->setText(QStringLiteral("31/02/2024"));
    EXPECT_FALSE(session::fields::checkFields(&window, QStringLiteral("Ventana")));
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Monto: '12abc' no es un número válido"));
    EXPECT_EQ(window.focusWidget(), amount);
    amount->setText(QStringLiteral("12"));
    EXPECT_FALSE(session::fields::checkFields(&window, QStringLiteral("Ventana")));
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Fecha: '31/02/2024' no es una fecha válida (dd/mm/aaaa)"));
    EXPECT_EQ(window.focusWidget(), date);
}

}  // namespace
