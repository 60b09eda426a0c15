#pragma once
// The session has one database connection and its runs let events through (a bar, an abort
// button), so a run must be the only one of the session while it goes. A run pressed in another
// window would write inside the running one's transaction, and end it or have its rows undone
// with it; a window closed under its run is freed under it (an MDI child is deleted on close).
//
// While a RunningForm lives:
//  - a second RunningForm, on this window or any other, is refused with the one message that
//    names the running window, and the caller starts nothing;
//  - the window refuses to close (its frame's button, Esc, a close() of its own) with that message;
//  - the push and tool buttons of the other MDI children refuse a press (mouse, keyboard, mnemonic)
//    with the same message, so a button that writes without a guard of its own cannot start either.
//    What only chooses an input stays free: check boxes and radio buttons (a tick whose handler
//    writes what runs read refuses itself). The menu, dialogs, message boxes and progress windows
//    stay usable; a modal window of the menu opens without a loop of its own;
//  - a "..." chooser refuses a press in any window but those the run drives: its file or folder
//    dialog would wait for the user in a loop of its own inside the run's event pass;
//  - the main window refuses to close (its "Salir", its frame's button) before it closes anything;
//  - another window's code (run by its input: a key, a click, a field left, the frame's menu) opens
//    nothing that waits for the user inside the run's event pass: a message shows without a loop,
//    and a question, a file or folder dialog or a chooser is refused before it opens and answers as
//    a cancel. What the run's own code asks waits for its answer as always.
// A refusal never holds the run: it is said without waiting for an answer (a box's own loop inside
// the run's event pass would stop the run until the box is closed), in one box beside the run's
// window and progress that goes when the run ends, and in the main window's status.
// A run that drives windows of its own (the automatic run) lends them the session with Drives; a
// window the run shows before it ends (its report, its error list) takes part in it with Shown.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace session {

class RunningForm {
  public:
    explicit RunningForm(QWidget& form);
    ~RunningForm();
    RunningForm(const RunningForm&) = delete;
    RunningForm& operator=(const RunningForm&) = delete;

    // False when a run already goes in the session: the caller starts nothing (its message said).
    explicit operator bool() const { return !filter_.isNull(); }

    // For a button that accepts or hides its window without closing it (QDialog::accept): it does
    // so only while no run goes in it.
    static bool running(const QWidget* form);
    // The window whose run holds the session, or none.
    static QWidget* holder();
    // "Hay un proceso en curso en «...»: espere a que termine.", naming the holder.
    static QString busyMessage();
    // Says busyMessage() under the caption of 'asking' (the window that was refused), without
    // holding the caller, and in the main window's status.
    static void refuse(const QWidget* asking);
    // For a button that hides its window without closing it ("Salir" of a dialog): true, with the
    // refusal said, while a run goes in the form; the caller then leaves the window as it is.
    static bool refuseWhileRunning(const QWidget* form);
    // True while a run holds the session and 'window' is the run's: the running window, one it
    // drives, or a window none of the other MDI children opened (parent chain), as the report the
    // run's own code shows before it ends.
    static bool belongsToRun(const QWidget& window);

    // A window the running window's run creates and drives itself: while this lives, its runs go
    // inside the running one (nested, not refused).
    class Drives {
      public:
        explicit Drives(QWidget& driven);
        ~Drives();
        Drives(const Drives&) = delete;
        Drives& operator=(const Drives&) = delete;

      private:
        QPointer<QWidget> driven_;
    };

    // A window the run shows before it ends (its report, its error list): while this lives, and
    // when the window belongs to the run, the window's own runs (an export) go inside the run.
    class Shown {
      public:
        explicit Shown(QWidget& shown);
        Shown(const Shown&) = delete;
        Shown& operator=(const Shown&) = delete;

        explicit operator bool() const { return drives_ != nullptr; }

      private:
        std::unique_ptr<Drives> drives_;
    };

  private:
    QPointer<QWidget> form_;
    QPointer<QObject> filter_;
    bool holds_ = false;  // this guard took the session (the others nest inside it)
};

}  // namespace session
