#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <cmath>
#include <optional>

#include "core/Settings.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/NumberCellDelegate.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "support/FormDriver.h"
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

TEST(TypedField, AmountsAreTypedInTheRegionalFormatChileanOnABareSystemAndNothingTypedIsDropped) {
    test::TestEnv env;
    test::LocaleGuard bare(QLocale::c());
    QWidget window;
    auto* amount = session::fields::numberField(&window, QStringLiteral("Ed_Monto"), QStringLiteral("Monto"));
    window.show();
    const struct {
        const char* typed;
        std::optional<double> read;
    } chilean[] = {{"1.000,50", 1000.5},   {"1000,5", 1000.5},         {"1.500", 1500.0},
                   {"1.5", std::nullopt},  {"1,000.50", std::nullopt}, {"4x0y", std::nullopt},
                   {"12abc", std::nullopt}};
    for (const auto& c : chilean) {
        session::reg::type(amount, QString::fromLatin1(c.typed));
        EXPECT_EQ(amount->text(), QString::fromLatin1(c.typed)) << "a keystroke dropped";
        EXPECT_EQ(session::fields::numberOf(amount), c.read) << c.typed;
    }
    EXPECT_FALSE(session::fields::checkField(amount, QStringLiteral("Ventana")));
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Monto: '12abc' no es un número válido"));
    EXPECT_EQ(session::fields::numberText(1234.5, 2), QStringLiteral("1234,50"));

    // The settings file's [Regional] Formato, or a desktop's own locale, is the format instead.
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("xjv.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Regional]\r\nFormato=en_US\r\n");
    file.close();
    DM_Variables_Menu().sArchivo_Ini = ini;
    session::reg::type(amount, QStringLiteral("1,000.50"));
    EXPECT_EQ(session::fields::numberOf(amount), 1000.5);
    DM_Variables_Menu().sArchivo_Ini.clear();
    test::LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(session::fields::numberOf(amount), 1000.5);
    session::reg::type(amount, QStringLiteral("1.000,50"));
    EXPECT_EQ(session::fields::numberOf(amount), std::nullopt);
}

TEST(TypedField, AGridCellTypedInPlaceIsANumberFieldNamedAfterItsColumn) {
    test::TestEnv env;
    test::LocaleGuard bare(QLocale::c());
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("% Asignado")});
    model.setData(model.index(0, 0), 50.0, Qt::EditRole);
    QWidget window;
    session::fields::NumberCellDelegate delegate;
    std::unique_ptr<QWidget> editor(delegate.createEditor(&window, {}, model.index(0, 0)));
    auto* cell = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(cell, nullptr);
    delegate.setEditorData(cell, model.index(0, 0));
    EXPECT_EQ(cell->text(), QStringLiteral("50"));
    session::reg::type(cell, QStringLiteral("4x0y"));
    delegate.setModelData(cell, &model, model.index(0, 0));
    EXPECT_EQ(model.data(model.index(0, 0)).toDouble(), 50.0);
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("% Asignado: '4x0y' no es un número válido"));
    session::reg::type(cell, QStringLiteral("1.000,5"));
    delegate.setModelData(cell, &model, model.index(0, 0));
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("1.000,5"));  // the model reads it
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

// The number format is read from the settings file once, not for every number: an edit of the file
// behind the program's back is not seen, a save of the program's settings or another session's file is.
TEST(TypedField, TheNumberFormatIsReadOnceAndAgainOnceTheProgramSavesSettings) {
    test::TestEnv env;
    test::LocaleGuard bare(QLocale::c());
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("xjv.ini"));
    core::IniSettings(ini).writeString(QStringLiteral("Regional"), QStringLiteral("Formato"), QStringLiteral("en_US"));
    DM_Variables_Menu().sArchivo_Ini = ini;
    EXPECT_EQ(session::fields::numberText(1234.5, 2), QStringLiteral("1234.50"));

    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Regional]\r\nFormato=es_CL\r\n");
    file.close();
    EXPECT_EQ(session::fields::numberText(1234.5, 2), QStringLiteral("1234.50"));
    EXPECT_EQ(session::fields::parseNumber(QStringLiteral("1,234.5")), 1234.5);

    // Any save of the program's settings: the file as it now is.
    core::IniSettings(ini).writeString(QStringLiteral("Ventanas"), QStringLiteral("Ultima"), QStringLiteral("B1"));
    EXPECT_EQ(session::fields::numberText(1234.5, 2), QStringLiteral("1234,50"));
    core::IniSettings(ini).writeString(QStringLiteral("Regional"), QStringLiteral("Formato"), QStringLiteral("en_US"));
    EXPECT_EQ(session::fields::numberText(1234.5, 2), QStringLiteral("1234.50"));

    // Another session's settings file.
    const QString other = folder.filePath(QStringLiteral("otra.ini"));
    core::IniSettings(other).writeString(QStringLiteral("Regional"), QStringLiteral("Formato"), QStringLiteral("es_CL"));
    DM_Variables_Menu().sArchivo_Ini = other;
    EXPECT_EQ(session::fields::numberText(1234.5, 2), QStringLiteral("1234,50"));
    DM_Variables_Menu().sArchivo_Ini.clear();
}
