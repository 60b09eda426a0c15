// The session's one run: while a window's run lets events through, that window stays (closed from
// its MDI frame, by Esc, by a close() of its own, it refuses and says why), and no other run of the
// session starts: a second guard anywhere, or a press on a button of another window, is refused with
// the one message that names the running window. Windows the run drives itself run inside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>

#include "core/ScriptedUi.h"
#include "core/Ui.h"
#include "session/shell/AfterTheRun.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/RunningForm.h"

namespace {

const QString kBusy = QStringLiteral("Hay un proceso en curso en «Carga Datos Pasivos»: espere a que termine.");

class RunningFormTest : public ::testing::Test {
  protected:
    RunningFormTest() { core::setUi(&ui); }
    ~RunningFormTest() override { core::setUi(nullptr); }

    // Says the message of a refusal, once, under the caption of the window refused.
    void expectRefused(const QString& caption) {
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages().front().kind, core::UiMessageKind::Information);
        EXPECT_EQ(ui.messages().front().title, caption);
        EXPECT_EQ(ui.messages().front().text, kBusy);
        ui.clear();
    }

    core::ScriptedUi ui;
};

void pressEscape(QWidget& w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

// A user's press, as the platform delivers it: mouse down and up, or Space on the focused button.
enum class Press { Mouse, Space };

void press(QAbstractButton& button, Press how) {
    const QPointF at(button.width() / 2.0, button.height() / 2.0);
    switch (how) {
        case Press::Mouse: {
            QMouseEvent down(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&button, &down);
            QMouseEvent up(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&button, &up);
            break;
        }
        case Press::Space: {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QApplication::sendEvent(&button, &down);
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QApplication::sendEvent(&button, &up);
            break;
        }
    }
}

// A form as the menu opens it, with one button that counts its presses.
struct Form {
    Form(QMdiArea& area, const QString& title) {
        form = new QWidget;
        form->setWindowTitle(title);
        button = new QPushButton(QStringLiteral("&Proceso"), form);
        button->resize(80, 24);
        QObject::connect(button, &QPushButton::clicked, [this] { ++pressed; });
        sub = session::showAsMdiChild(area, form);
    }
    QPointer<QWidget> form;
    QPointer<QMdiSubWindow> sub;
    QPushButton* button = nullptr;
    int pressed = 0;
};

TEST_F(RunningFormTest, AWindowShownAsAnMdiChildStaysWhileItsRunGoesSaysWhyAndClosesAfter) {
    QMdiArea area;
    area.show();
    QPointer<QDialog> form = new QDialog;
    form->setWindowTitle(QStringLiteral("Carga Datos Pasivos"));
    QPointer<QMdiSubWindow> sub = session::showAsMdiChild(area, form);
    {
        session::RunningForm run(*form);
        ASSERT_TRUE(run);
        EXPECT_TRUE(session::RunningForm::running(form));
        // What the user can do between two of the run's event passes.
        EXPECT_FALSE(sub->close());
        expectRefused(QStringLiteral("Carga Datos Pasivos"));
        EXPECT_FALSE(form->close());
        expectRefused(QStringLiteral("Carga Datos Pasivos"));
        pressEscape(*form);
        expectRefused(QStringLiteral("Carga Datos Pasivos"));
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible());
        session::RunningForm again(*form);
        EXPECT_FALSE(again);
        expectRefused(QStringLiteral("Carga Datos Pasivos"));
    }
    EXPECT_FALSE(session::RunningForm::running(form));
    EXPECT_EQ(session::RunningForm::holder(), nullptr);
    pressEscape(*form);  // Esc rejects the dialog again, and its frame goes with it
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(sub.isNull());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(RunningFormTest, AWindowOfItsOwnRefusesToCloseOnlyWhileItsRunGoes) {
    QDialog form;
    form.setWindowTitle(QStringLiteral("Carga Datos Pasivos"));
    form.show();
    {
        session::RunningForm run(form);
        EXPECT_FALSE(form.close());
        pressEscape(form);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(ui.messages().size(), 2);
        ui.clear();
    }
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(RunningFormTest, ARunInOneWindowRefusesTheRunOfAnyOtherAndNamesItself) {
    QMdiArea area;
    area.show();
    Form loading(area, QStringLiteral("Carga Datos Pasivos"));
    Form other(area, QStringLiteral("Archivo B2"));
    {
        session::RunningForm run(*loading.form);
        ASSERT_TRUE(run);
        EXPECT_EQ(session::RunningForm::holder(), loading.form);
        session::RunningForm second(*other.form);
        EXPECT_FALSE(second);
        EXPECT_FALSE(session::RunningForm::running(other.form));
        expectRefused(QStringLiteral("Archivo B2"));
        // The other window is idle: it closes as always.
        EXPECT_TRUE(other.sub->close());
        EXPECT_TRUE(ui.messages().isEmpty());
    }
    Form later(area, QStringLiteral("Archivo B2"));
    session::RunningForm afterwards(*later.form);
    EXPECT_TRUE(afterwards);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(RunningFormTest, TheButtonsOfOtherWindowsRefuseEveryKindOfPressWhileARunGoes) {
    QMdiArea area;
    area.show();
    Form loading(area, QStringLiteral("Carga Datos Pasivos"));
    Form other(area, QStringLiteral("Archivo B2"));
    QDialog progress;  // a top-level window of the run's, as a progress window or a message box is
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), &progress);
    int cancelled = 0;
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancelled; });
    progress.show();
    for (Press how : {Press::Mouse, Press::Space}) {
        SCOPED_TRACE(int(how));
        {
            session::RunningForm run(*loading.form);
            press(*other.button, how);
            EXPECT_EQ(other.pressed, 0);
            expectRefused(QStringLiteral("Archivo B2"));
            // The running window's own buttons (an abort) and its top-level windows stay usable.
            press(*loading.button, how);
            EXPECT_EQ(loading.pressed, 1);
            press(*cancel, how);
            EXPECT_EQ(cancelled, 1);
            EXPECT_TRUE(ui.messages().isEmpty());
        }
        press(*other.button, how);
        EXPECT_EQ(other.pressed, 1);
        EXPECT_TRUE(ui.messages().isEmpty());
        other.pressed = loading.pressed = cancelled = 0;
    }
}

TEST_F(RunningFormTest, AWindowTheRunDrivesRunsInsideItAndNoOtherDoes) {
    QMdiArea area;
    area.show();
    Form automatic(area, QStringLiteral("Carga Datos Pasivos"));
    Form other(area, QStringLiteral("Archivo B3"));
    QWidget driven;
    driven.setWindowTitle(QStringLiteral("Archivo B1"));
    session::RunningForm run(*automatic.form);
    {
        const session::RunningForm::Drives drives(driven);
        session::RunningForm inside(driven);
        EXPECT_TRUE(inside);
        EXPECT_TRUE(session::RunningForm::running(&driven));
        session::RunningForm again(driven);
        EXPECT_FALSE(again);
        expectRefused(QStringLiteral("Archivo B1"));
        session::RunningForm elsewhere(*other.form);
        EXPECT_FALSE(elsewhere);
        expectRefused(QStringLiteral("Archivo B3"));
    }
    EXPECT_EQ(session::RunningForm::holder(), automatic.form);
    session::RunningForm notDriven(driven);
    EXPECT_FALSE(notDriven);
    expectRefused(QStringLiteral("Archivo B1"));
}

// What only chooses an input of another window (a tick, an option) stays free while a run goes, so
// the user prepares the next window; what starts a run or writes is refused, whatever kind of button
// it is (the bracket windows write from tool buttons), and so is a "..." chooser, in that window as in
// the running one: its dialog would wait for the user inside the run's event pass.
TEST_F(RunningFormTest, TicksOfOtherWindowsStayFreeWhileTheirRunsWritesAndChoosersAreRefused) {
    QMdiArea area;
    area.show();
    Form loading(area, QStringLiteral("Carga Datos Pasivos"));
    Form other(area, QStringLiteral("Archivo B2"));
    auto* consolida = new QCheckBox(QStringLiteral("Consolida"), other.form);
    auto* option = new QRadioButton(QStringLiteral("Detalle"), other.form);
    auto* chooser = new QPushButton(QStringLiteral("..."), other.form);
    auto* ownChooser = new QPushButton(QStringLiteral("..."), loading.form);
    auto* eliminar = new QToolButton(other.form);
    eliminar->setText(QStringLiteral("Eliminar"));
    int chosen = 0;
    int deleted = 0;
    QObject::connect(chooser, &QPushButton::clicked, [&] { ++chosen; });
    QObject::connect(ownChooser, &QPushButton::clicked, [&] { ++chosen; });
    QObject::connect(eliminar, &QToolButton::clicked, [&] { ++deleted; });
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{consolida, option, chooser, ownChooser, eliminar}) {
        b->resize(80, 24);
        b->show();
    }
    session::RunningForm run(*loading.form);
    for (Press how : {Press::Mouse, Press::Space}) {
        SCOPED_TRACE(int(how));
        press(*consolida, how);
        EXPECT_EQ(consolida->isChecked(), how == Press::Mouse);
        option->setChecked(false);
        press(*option, how);
        EXPECT_TRUE(option->isChecked());
        EXPECT_TRUE(ui.messages().isEmpty());
        press(*chooser, how);
        expectRefused(QStringLiteral("Archivo B2"));
        press(*ownChooser, how);
        expectRefused(QStringLiteral("Carga Datos Pasivos"));
        press(*eliminar, how);
        expectRefused(QStringLiteral("Archivo B2"));
        press(*other.button, how);
        expectRefused(QStringLiteral("Archivo B2"));
    }
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(other.pressed, 0);
}

// A main window that closes its children before itself, as the program's does.
class Frame : public QMainWindow {
  public:
    Frame() {
        setWindowTitle(QStringLiteral("Menu"));
        setCentralWidget(area = new QMdiArea);
        statusBar();
    }
    QMdiArea* area = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override {
        area->closeAllSubWindows();
        event->setAccepted(area->subWindowList().isEmpty());
    }
};

// A quit during a run (its "Salir", its frame's button) closes no window at all: the refusal comes
// before the first, and the main window's status says it until the run ends.
TEST_F(RunningFormTest, AQuitDuringARunClosesNoWindowAndTheStatusSaysWhy) {
    Frame frame;
    frame.show();
    Form loading(*frame.area, QStringLiteral("Carga Datos Pasivos"));
    Form other(*frame.area, QStringLiteral("Archivo B2"));
    {
        session::RunningForm run(*loading.form);
        EXPECT_FALSE(frame.close());
        expectRefused(QStringLiteral("Menu"));
        EXPECT_FALSE(other.sub.isNull());
        EXPECT_TRUE(other.sub->isVisible());
        EXPECT_TRUE(frame.isVisible());
        EXPECT_EQ(frame.statusBar()->currentMessage(), kBusy);
    }
    EXPECT_TRUE(frame.statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A button that hides its window without a close ("Salir" of a dialog) says why it stays.
TEST_F(RunningFormTest, AnExitThatHidesTheWindowSaysWhyWhileItsRunGoes) {
    QDialog form;
    form.setWindowTitle(QStringLiteral("Carga Datos Pasivos"));
    form.show();
    {
        session::RunningForm run(form);
        EXPECT_TRUE(session::RunningForm::refuseWhileRunning(&form));
        expectRefused(QStringLiteral("Carga Datos Pasivos"));
    }
    EXPECT_FALSE(session::RunningForm::refuseWhileRunning(&form));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// What the run shows before it ends (a report with its export) runs inside it; the same window
// opened by another window of the frame does not, nor once the run ended.
TEST_F(RunningFormTest, AWindowTheRunShowsRunsInsideItAndOneOtherWindowsShowDoesNot) {
    QMdiArea area;
    area.show();
    Form loading(area, QStringLiteral("Carga Datos Pasivos"));
    Form other(area, QStringLiteral("Archivo B2"));
    const auto exportIn = [](QDialog& report) {
        report.setWindowTitle(QStringLiteral("Vista Previa de: Errores"));
        const session::RunningForm::Shown shown(report);
        const session::RunningForm exporting(report);
        return bool(exporting);
    };
    session::RunningForm run(*loading.form);
    {
        QDialog ofTheRun(loading.form);
        EXPECT_TRUE(exportIn(ofTheRun));
        QDialog unparented;
        EXPECT_TRUE(exportIn(unparented));
        EXPECT_TRUE(ui.messages().isEmpty());
        QDialog ofAnother(other.form);
        EXPECT_FALSE(exportIn(ofAnother));
        expectRefused(QStringLiteral("Vista Previa de: Errores"));
        EXPECT_EQ(session::RunningForm::holder(), loading.form);
    }
}

// A window's own write asked for during a run waits for it and is made as the guard lets the
// session go, before anything else runs; asked for with no run going, it is made at once.
TEST_F(RunningFormTest, AWriteAskedForDuringARunIsMadeAsTheRunEnds) {
    QMdiArea area;
    area.show();
    Form loading(area, QStringLiteral("Carga Datos Pasivos"));
    QStringList made;
    {
        session::RunningForm run(*loading.form);
        session::afterTheRun([&made] { made << QStringLiteral("first"); });
        session::afterTheRun([&made] { made << QStringLiteral("second"); });
        EXPECT_TRUE(made.isEmpty());
    }
    EXPECT_EQ(made, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    session::afterTheRun([&made] { made << QStringLiteral("now"); });
    EXPECT_EQ(made.size(), 3);
}

}  // namespace
