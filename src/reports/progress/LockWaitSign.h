#pragma once
// A progress window's message line that says, while its run waits for another session's write
// lock, that the run waits; the line's own text comes back when the wait is over. The wait lets the
// window system's events other than the user's through (the window's showing, its paint), so the
// line is seen even on a window shown just before.

#include <QPointer>
#include <QString>
#include <functional>

#include "core/db/LockWait.h"

class QLabel;

namespace reports {

class LockWaitSign {
  public:
    // 'speaks': whether the window speaks for a run now (a finished run's window says nothing).
    // 'showsHidden': a window its run keeps hidden until the work begins shows while the run
    // waits, and is hidden again after.
    LockWaitSign(QLabel* line, std::function<bool()> speaks, bool showsHidden);

  private:
    void told(core::LockWaitListener::Wait wait);

    QPointer<QLabel> line_;
    std::function<bool()> speaks_;
    bool showsHidden_;
    bool showing_ = false;
    bool shownForWait_ = false;
    QString before_;
    core::LockWaitListener listener_;  // last: it goes first
};

}  // namespace reports
