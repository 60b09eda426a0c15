// The entry dialogs that a window's insert and modify buttons open, as a user types amounts into
// them: each is opened from the window itself, its number fields typed into as in the menu's
// windows, and then cancelled, so nothing is stored.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "MenuWindows.h"
#include "TypingFaults.h"
#include "session/dialogs/ModalDialog.h"
#include "session/shell/MenuCatalog.h"
#include "support/LocaleGuard.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool opensEntryDialog(const QPushButton* button) {
    static const QStringList kOpeners = {u"Insertar"_s, u"Modificar"_s, u"Editar"_s, u"Nuevo"_s,
                                         u"Agregar"_s};
    return kOpeners.contains(QString(button->text()).remove(u'&'));
}

}  // namespace

TEST(TypedAmounts, EveryEntryDialogOpenedFromAWindowReadsChileanAmountsAndRefusesWhatIsNoNumber) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::LocaleGuard bare(QLocale::c());
    auto window = test::demoMainWindow(QSize(1366, 768));
    int dialogs = 0;
    int fields = 0;
    for (const session::MenuEntry& entry : session::MenuCatalog::entries()) {
        if (entry.action || !entry.create)
            continue;
        SCOPED_TRACE(entry.name.toStdString());
        std::unique_ptr<QWidget> modal;
        QWidget* form = nullptr;
        if (entry.mode == session::OpenMode::Modal) {
            modal.reset(entry.create());
            modal->show();
            form = modal.get();
        } else {
            form = window->openEntry(entry.name);
        }
        ASSERT_NE(form, nullptr);
        QCoreApplication::processEvents();
        // Modify acts on a chosen row: the first of each list that has one.
        for (QAbstractItemView* list : form->findChildren<QAbstractItemView*>()) {
            if (list->model() != nullptr && list->model()->rowCount() > 0)
                list->setCurrentIndex(list->model()->index(0, 0));
        }
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            if (!opensEntryDialog(button) || !button->isEnabled() || !button->isVisibleTo(form))
                continue;
            SCOPED_TRACE(button->text().toStdString());
            // What the window asks on the way is answered no, and a file asked for is cancelled.
            const auto script = [&] {
                env.ui().clear();
                for (int i = 0; i < 4; ++i) {
                    env.ui().answerQuestion(false);
                    env.ui().answerChoice(1);  // "No" to keeping unsaved changes
                    env.ui().answerFileName(QString());
                }
            };
            script();
            // A dialog of the kit takes a queued driver; one that runs its own loop is met by a
            // timer from inside that loop. Either way it is visited once, then cancelled.
            int shown = 0;
            const auto visit = [&](QWidget& dialog) {
                if (++shown == 1) {
                    ++dialogs;
                    for (QLineEdit* field : session::fields::typedFields(&dialog)) {
                        if (session::fields::kindOf(field) != session::fields::Kind::Number)
                            continue;
                        ++fields;
                        EXPECT_EQ(test::typingFaults(env, field).join(u"; ").toStdString(), std::string())
                            << dialog.objectName().toStdString();
                    }
                    script();
                } else if (shown > 4) {
                    ADD_FAILURE() << "the window keeps opening dialogs: "
                                  << dialog.objectName().toStdString();
                }
            };
            for (int i = 0; i < 5; ++i)
                session::queueDialogDriver([&](QDialog& dialog) { visit(dialog); });
            QTimer visitor;
            QObject::connect(&visitor, &QTimer::timeout, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (dialog == nullptr || dialog == form)
                    return;
                visit(*dialog);
                if (auto* d = qobject_cast<QDialog*>(dialog))
                    d->reject();
                else
                    dialog->close();
            });
            visitor.start(5);
            try {
                button->click();
            } catch (const core::UnexpectedQuestion& q) {
                ADD_FAILURE() << "asked unscripted: " << q.text().toStdString();
            }
            visitor.stop();
            session::clearDialogDrivers();
            QCoreApplication::processEvents();
        }
        // A window left in insert mode asks whether to keep its changes: no.
        env.ui().clear();
        for (int i = 0; i < 4; ++i) {
            env.ui().answerQuestion(false);
            env.ui().answerChoice(1);
        }
        modal.reset();
        window->mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.ui().clear();
    }
    // The issuer register, its subscribed shares and its exchange listings, each inserting and editing.
    EXPECT_GE(dialogs, 6);
    EXPECT_GE(fields, 20);
    std::printf("entry dialogs visited: %d, number fields: %d\n", dialogs, fields);
}
