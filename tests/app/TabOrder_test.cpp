// Tab walks a window's controls as they stand on screen and never stops on what the user cannot
// see: the frame the main window keeps around each form is no stop of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>

#include "MenuWindows.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The names of the widgets Tab gives the focus to, from 'start' until it comes back to it.
QStringList tabChain(QWidget& start) {
    start.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QStringList chain;
    for (int i = 0; i < 60; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr)
            break;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focused, &tab);
        QApplication::processEvents();
        focused = QApplication::focusWidget();
        if (focused == nullptr || focused == &start)
            break;
        chain << focused->objectName();
    }
    return chain;
}

}  // namespace

TEST(TabOrder, TheLimitsCalculationGoesFromItsExitAtTheTopToItsMessagesAtTheBottomAndBack) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    auto window = test::demoMainWindow(QSize(1366, 768));
    QWidget* form = window->openEntry(u"XJV_SU_90_01"_s);
    ASSERT_NE(form, nullptr);
    QApplication::processEvents();
    auto* salir = form->findChild<QWidget*>(u"btnCC"_s);
    ASSERT_NE(salir, nullptr);
    const QStringList chain = tabChain(*salir);
    ASSERT_FALSE(chain.isEmpty());
    EXPECT_EQ(chain.first(), u"Ed_Proceso"_s) << chain.join(u", "_s).toStdString();
    // The messages at the bottom are the last stop: the next Tab is back on "Salir".
    EXPECT_EQ(chain.last(), u"wwDBGrid1"_s) << chain.join(u", "_s).toStdString();
    EXPECT_FALSE(chain.contains(form->objectName() + u"_Frame"_s)) << chain.join(u", "_s).toStdString();
}
