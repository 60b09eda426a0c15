// The generator windows' common frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "circular1835/generator/GeneratorWindow.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Closing a window while the user is typing an unknown portfolio: the box loses the focus as the
// window goes, and its check must not run on what is left of the window (nor say anything).
TEST(GeneratorWindow, ClosingWithAnUnknownPortfolioBeingTypedChecksNothingOnTheWayOut) {
    test::TestEnv env;
    circular1835::generator::WindowFile file;
    file.objectName = u"FrmPrueba"_s;
    file.caption = u"Prueba"_s;
    auto* window = new circular1835::generator::GeneratorWindow(file, nullptr);
    window->show();
    QApplication::setActiveWindow(window);
    QLineEdit* box = window->Combo_Cartera->lineEdit();
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    for (const QChar c : u"ZZZ"_s) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &key);
    }
    ASSERT_EQ(box->text().toStdString(), "ZZZ");

    delete window;
    EXPECT_TRUE(env.ui().messages().isEmpty()) << env.ui().lastMessage().text.toStdString();
}

}  // namespace
