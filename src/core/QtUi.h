#pragma once
// The program's Ui: modal Qt message boxes and file dialogs over the active window. The file dialogs
// name files by their extension and never open them, and refuse the open database's own files.

#include <functional>

#include "core/Ui.h"

class QMessageBox;
class QWidget;

namespace core {

// A run that lets events through runs another window's code inside its event passes (a field's
// check as it loses the focus, a key in a grid). A window that waits for the user in a loop of its
// own, opened there, would stop the run until it is closed. The session installs the gate while a
// run goes: such a message shows without a loop, and a question, choice or file dialog is refused
// before it opens with the run's message, answered as a cancel. The run's own code is never asked.
struct RunGate {
    // The widget of another window whose input is being handled inside the run's event pass.
    QWidget* (*askingDuringRun)() = nullptr;
    // Says why what 'asking' was about to open was refused, without holding the caller.
    void (*refuse)(const QWidget* asking) = nullptr;
    // Does 'what' once the input being handled is done: a box shown at once would be a child of
    // the window the input is still going to (a key its field leaves to its dialog would press the
    // box's default button).
    void (*afterInput)(std::function<void()> what) = nullptr;
};
// A gate with no functions takes it away.
void setRunGate(RunGate gate);
// The widget asking, or null when a window that waits for the user would hold no run.
QWidget* askingDuringRun();
// True, with the refusal said, when a window that waits for the user would hold the run.
bool refusedDuringRun();
// Shows a box (taken over) that stays until "Aceptar" without a loop of its own.
void showWithoutLoop(QMessageBox* box);

// A window about to open (a message box, an error report) that must not open behind a window that
// stays on top, such as the progress window of a run: while one shows, this one stays on top too,
// and being the newer it comes in front. Call before showing it.
void showAboveStayOnTop(QWidget& window);

// The window a window opened by a run belongs to: the modal window in front, else the active one;
// null when the program shows none (an automatic run, a test).
QWidget* startingWindow();

class QtUi : public Ui {
  public:
    void information(const QString& title, const QString& text) override;
    void plain(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text) override;
    bool question(const QString& title, const QString& text, bool defaultYes = true) override;
    int choice(const QString& title, const QString& text, const QStringList& buttons) override;
    QString openFileName(const QString& title, const QString& dir, const QString& filter) override;
    QStringList openFileNames(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileNameAskedByCaller(const QString& title, const QString& dir, const QString& filter) override;
    QString folderName(const QString& title, const QString& dir) override;
    void beep() override;
};

}  // namespace core
