#pragma once
// Leaving a window while its run lets the window's events through: the way out is taken at the
// run's first event pass, and the run's next pass lets the events through again (where a window
// closed under its run would be freed). The window must stay until its run ended, then close as
// it always did.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "core/PacedProgress.h"
#include "core/ScriptedUi.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/RunningForm.h"

namespace test {

enum class Leave { ExitButton, Escape, FrameClose };

inline void pressEscape(QWidget& w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

// Runs start (which returns when the run ended) and takes `leave` inside it; what the window freed
// on the way is freed before this returns. True when `leave` was taken while the run went.
inline bool leaveMidRun(QObject& window, const std::function<void()>& start, const std::function<void()>& leave) {
    bool running = true;
    bool left = false;
    QTimer at;  // gone with the call when the run never let the events through
    at.setSingleShot(true);
    QObject::connect(&at, &QTimer::timeout, &window, [&] {
        left = running;
        leave();
        QThread::msleep(core::PacedProgress::kIntervalMs + 10);
    });
    at.start(0);
    start();
    running = false;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return left;
}

// A load window: how it is made, its controls by name, and what its load says when it ends.
struct LoadWindowCase {
    const char* name;
    std::function<QWidget*()> make;
    const char* fileEdit;  // none: the load asks for its file
    const char* loadButton;
    const char* exitButton;  // none: only the frame closes the window
    QString finished;
    int questions = 0;  // the load's questions before it starts, answered yes
};

inline QAbstractButton* buttonOf(QWidget& form, const char* name) {
    return name == nullptr ? nullptr : form.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// The window's load of the file, left mid-run by `leave`; false when the load never ran.
inline bool loadLeavingMidRun(QWidget& form, const LoadWindowCase& c, const QString& file,
                              const std::function<void()>& leave, core::ScriptedUi& ui) {
    auto* edit = c.fileEdit == nullptr ? nullptr : form.findChild<QLineEdit*>(QString::fromLatin1(c.fileEdit));
    QAbstractButton* load = buttonOf(form, c.loadButton);
    if ((edit == nullptr && c.fileEdit != nullptr) || load == nullptr ||
        (c.exitButton != nullptr && buttonOf(form, c.exitButton) == nullptr)) {
        ADD_FAILURE() << "the window has no " << c.fileEdit << ", " << c.loadButton << " or " << c.exitButton;
        return false;
    }
    if (edit != nullptr)
        edit->setText(file);
    else
        ui.answerFileName(file);
    for (int q = 0; q < c.questions; ++q)
        ui.answerQuestion(true);
    return leaveMidRun(form, [load] { load->click(); }, leave);
}

inline bool said(const core::ScriptedUi& ui, const QString& text) {
    return std::ranges::any_of(ui.messages(), [&](const core::UiMessage& m) { return m.text == text; });
}

// The window shown as an MDI child (as the menu opens it) and left mid-load: it stays, its load
// ends as it would, and its exit button closes it, frame and all, once the load ended.
inline void expectMdiChildOutlivesItsLoad(const LoadWindowCase& c, const QString& file, Leave leave,
                                          core::ScriptedUi& ui) {
    SCOPED_TRACE(std::string(c.name) + ", way " + std::to_string(int(leave)));
    ui.clear();
    QMdiArea area;
    area.show();
    QPointer<QWidget> form = c.make();
    QPointer<QMdiSubWindow> sub = session::showAsMdiChild(area, form);
    ASSERT_TRUE(loadLeavingMidRun(*form, c, file, [&] {
        if (leave == Leave::ExitButton)
            buttonOf(*form, c.exitButton)->click();
        else if (leave == Leave::Escape)
            pressEscape(*form);
        else
            sub->close();
    }, ui)) << "the load never let events through; last said: " << ui.lastMessage().text.toStdString();
    ASSERT_FALSE(form.isNull());
    ASSERT_FALSE(sub.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(session::RunningForm::running(form));
    EXPECT_TRUE(said(ui, c.finished));

    if (c.exitButton != nullptr)
        buttonOf(*form, c.exitButton)->click();
    else
        sub->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(sub.isNull());
}

// A dialog shown on its own (as a modal one is) and left mid-load by its exit button or Esc: it
// stays shown until its load ended, which ends as it would; the same way out closes it after.
inline void expectDialogOutlivesItsLoad(const LoadWindowCase& c, const QString& file, Leave leave,
                                        core::ScriptedUi& ui) {
    SCOPED_TRACE(std::string(c.name) + ", way " + std::to_string(int(leave)));
    ui.clear();
    std::unique_ptr<QWidget> form(c.make());
    form->show();
    const auto away = [&] {
        if (leave == Leave::ExitButton)
            buttonOf(*form, c.exitButton)->click();
        else
            pressEscape(*form);
    };
    ASSERT_TRUE(loadLeavingMidRun(*form, c, file, away, ui))
        << "the load never let events through; last said: " << ui.lastMessage().text.toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(said(ui, c.finished));
    away();
    EXPECT_FALSE(form->isVisible());
}

}  // namespace test
