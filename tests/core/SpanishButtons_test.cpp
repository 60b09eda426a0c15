#include "core/SpanishButtons.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>

TEST(SpanishButtons, QtsStandardButtonsSpeakSpanish) {
    core::installSpanishButtons();
    QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel |
                         QDialogButtonBox::Ok | QDialogButtonBox::Close);
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Sí"));
    EXPECT_EQ(box.button(QDialogButtonBox::No)->text(), QStringLiteral("&No"));
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(box.button(QDialogButtonBox::Close)->text(), QStringLiteral("Cerrar"));
}

TEST(SpanishButtons, QtsOwnDialogsSpeakSpanish) {
    core::installSpanishButtons();
    ASSERT_TRUE(core::installQtSpanish())
        << "Qt's Spanish catalogue is not installed (qt6-translations-l10n)";
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "&Choose"), QStringLiteral("&Choose"));
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
    // The program's own texts still win over Qt's catalogue.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
}

// Under a GNOME or GTK desktop Qt's theme asks for its own texts; the program answers them itself,
// whether Qt's catalogue is installed or not.
TEST(SpanishButtons, TheGnomeThemesButtonsSpeakSpanishWithoutQtsCatalogue) {
    const core::SpanishButtons buttons;
    const struct {
        const char* english;
        const char* spanish;
    } cases[] = {{"&OK", "&Aceptar"}, {"&Cancel", "&Cancelar"}, {"&Close", "&Cerrar"}, {"&Save", "&Guardar"}};
    for (const auto& c : cases) {
        EXPECT_EQ(buttons.translate("QGnomeTheme", c.english), QString::fromUtf8(c.spanish)) << c.english;
    }
    EXPECT_TRUE(buttons.translate("QFileDialog", "&Cancel").isEmpty());  // not a button of a theme
}
