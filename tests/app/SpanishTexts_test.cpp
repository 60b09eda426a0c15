// Every window of the menu, and the dialogs it holds, speaks the program's Spanish as it opens: no
// button offers Qt's English texts ("Cancel", "OK").
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "MenuWindows.h"
#include "core/SpanishButtons.h"
#include "session/shell/MenuCatalog.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The buttons of a window that speak English, empty when none.
QStringList englishButtons(const QWidget& form) {
    static const QStringList english{u"Cancel"_s, u"OK"_s,    u"Yes"_s,   u"Close"_s,   u"Save"_s,
                                     u"Open"_s,   u"Apply"_s, u"Help"_s,  u"Discard"_s, u"Retry"_s,
                                     u"Ignore"_s, u"Abort"_s, u"Reset"_s, u"Browse"_s};
    QStringList faults;
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        const QString text = button->text().remove(u'&').trimmed();
        if (english.contains(text, Qt::CaseInsensitive))
            faults << button->objectName() + u" \""_s + button->text() + u'"';
    }
    return faults;
}

}  // namespace

TEST(SpanishTexts, NoWindowOfTheMenuShowsEnglishButtons) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    core::installSpanishButtons();  // as the program does at start
    auto window = test::demoMainWindow(QSize(1366, 768));
    // A window's own dialogs are its children: they are searched with it.
    const int opened =
        test::visitEveryMenuWindow(*window, [](const session::MenuEntry& entry, QWidget& form) {
            EXPECT_EQ(englishButtons(form).join(u", ").toStdString(), std::string())
                << entry.name.toStdString();
        });
    EXPECT_GE(opened, 10);
    env.ui().clear();
}
