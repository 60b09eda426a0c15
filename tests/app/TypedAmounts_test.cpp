// Every number field of every window of the menu, and of the entry dialogs the window holds, as a
// user types into it on a system whose locale is the bare C one: amounts read in Chilean format,
// what is no number kept as typed and refused by name, and no line edit filters an amount's
// keystrokes by a rule of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QMdiArea>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "MenuWindows.h"
#include "TypingFaults.h"
#include "core/ScriptedUi.h"
#include "session/fields/TypedField.h"
#include "session/shell/MenuCatalog.h"
#include "support/FormDriver.h"
#include "support/LocaleGuard.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Line edits that take an amount through a keystroke filter of their own: one for decimals, or a
// pattern that lets a decimal mark through. A filter of digits alone (folios, items) keeps codes whole.
QStringList ownAmountFilters(QWidget& form) {
    QStringList found;
    for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
        const QValidator* validator = field->validator();
        bool decimals = qobject_cast<const QDoubleValidator*>(validator) != nullptr;
        if (qobject_cast<const QRegularExpressionValidator*>(validator) != nullptr) {
            for (QString typed : {u"1,5"_s, u"1.5"_s}) {
                int at = 0;
                decimals = decimals || validator->validate(typed, at) != QValidator::Invalid;
            }
        }
        if (decimals)
            found << field->objectName();
    }
    return found;
}

}  // namespace

TEST(TypedAmounts, EveryNumberFieldOfTheMenusWindowsReadsChileanAmountsAndRefusesWhatIsNoNumber) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::LocaleGuard bare(QLocale::c());
    auto window = test::demoMainWindow(QSize(1366, 768));
    int fields = 0;
    for (const session::MenuEntry& entry : session::MenuCatalog::entries()) {
        if (entry.action || !entry.create)
            continue;
        SCOPED_TRACE(entry.name.toStdString());
        std::unique_ptr<QWidget> modal;
        QWidget* form = nullptr;
        if (entry.mode == session::OpenMode::Modal) {
            modal.reset(entry.create());
            form = modal.get();
        } else {
            form = window->openEntry(entry.name);
        }
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(ownAmountFilters(*form).join(u", ").toStdString(), std::string());
        for (QLineEdit* field : session::fields::typedFields(form)) {
            if (session::fields::kindOf(field) != session::fields::Kind::Number)
                continue;
            ++fields;
            EXPECT_EQ(test::typingFaults(env, field).join(u"; ").toStdString(), std::string())
                << entry.formName.toStdString();
        }
        modal.reset();
        window->mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GE(fields, 20);
    env.ui().clear();
}
