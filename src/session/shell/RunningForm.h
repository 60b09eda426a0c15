#pragma once
// A run that lets its window's events through (a bar, an abort button) would otherwise let the
// window be closed, or the run be started again, from inside itself: closed, the window is freed
// under the run (an MDI child is deleted on close); started again, the second run writes inside the
// first one's transaction. While a RunningForm lives the window refuses to close (its frame's
// button, Esc, a close() of its own) and a second RunningForm on it is refused.

#include <QPointer>
#include <QWidget>

namespace session {

class RunningForm {
  public:
    explicit RunningForm(QWidget& form);
    ~RunningForm();
    RunningForm(const RunningForm&) = delete;
    RunningForm& operator=(const RunningForm&) = delete;

    // False when a run already goes in the window: the caller starts nothing.
    explicit operator bool() const { return !filter_.isNull(); }

    // For a button that accepts or hides its window without closing it (QDialog::accept): it does
    // so only while no run goes.
    static bool running(const QWidget* form);

  private:
    QPointer<QWidget> form_;
    QPointer<QObject> filter_;
};

}  // namespace session
