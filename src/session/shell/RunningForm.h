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
//  - the buttons of the other MDI children refuse a press (mouse, keyboard, mnemonic) with the same
//    message, so a button that writes without a guard of its own cannot start either. The menu,
//    dialogs, message boxes and progress windows stay usable.
// A run that drives windows of its own (the automatic run) lends them the session with Drives.

#include <QPointer>
#include <QString>
#include <QWidget>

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
    // Shows busyMessage() under the caption of 'asking' (the window that was refused).
    static void refuse(const QWidget* asking);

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

  private:
    QPointer<QWidget> form_;
    QPointer<QObject> filter_;
    bool holds_ = false;  // this guard took the session (the others nest inside it)
};

}  // namespace session
