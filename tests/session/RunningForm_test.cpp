// A window its run lets events through stays while the run goes: closed from its MDI frame, by
// Esc, by a close() of its own, it refuses; started again, the second start is refused; once the run
// ends it closes as before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "session/shell/MenuDispatch.h"
#include "session/shell/RunningForm.h"

namespace {

void pressEscape(QWidget& w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

TEST(RunningForm, AWindowShownAsAnMdiChildStaysWhileItsRunGoesAndClosesAfter) {
    QMdiArea area;
    area.show();
    QPointer<QDialog> form = new QDialog;
    QPointer<QMdiSubWindow> sub = session::showAsMdiChild(area, form);
    {
        session::RunningForm run(*form);
        ASSERT_TRUE(run);
        EXPECT_TRUE(session::RunningForm::running(form));
        // What the user can do between two of the run's event passes.
        EXPECT_FALSE(sub->close());
        EXPECT_FALSE(form->close());
        pressEscape(*form);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible());
        session::RunningForm again(*form);
        EXPECT_FALSE(again);
    }
    EXPECT_FALSE(session::RunningForm::running(form));
    pressEscape(*form);  // Esc rejects the dialog again, and its frame goes with it
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(sub.isNull());
}

TEST(RunningForm, AWindowOfItsOwnRefusesToCloseOnlyWhileItsRunGoes) {
    QDialog form;
    form.show();
    {
        session::RunningForm run(form);
        EXPECT_FALSE(form.close());
        pressEscape(form);
        EXPECT_TRUE(form.isVisible());
    }
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
