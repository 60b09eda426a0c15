#pragma once
// The main window's status bar: user, company, date, time and build, refreshed by the window's
// one-second timer, and a warning panel while the session runs in development mode. While a run
// of the session waits for another session's write lock its message says so, whichever window the
// run belongs to and whether or not that window shows the run's progress yet.

#include <QPointer>
#include <QString>

#include "core/db/LockWait.h"

#include "core/QtForward.h"

namespace session {

class StatusPanels {
  public:
    explicit StatusPanels(QStatusBar& bar);

    // Reads the session globals; the clock comes in so a test can fix it.
    void refresh(const QDateTime& now);

    QLabel* usuario() const { return usuario_; }
    QLabel* empresa() const { return empresa_; }
    QLabel* fecha() const { return fecha_; }
    QLabel* hora() const { return hora_; }
    QLabel* version() const { return version_; }
    QLabel* desarrollo() const { return desarrollo_; }  // shown only in development mode
    static QString developmentModeText();

  private:
    void told(core::LockWaitListener::Wait wait);

    QPointer<QStatusBar> bar_;
    QLabel* usuario_ = nullptr;
    QLabel* empresa_ = nullptr;
    QLabel* fecha_ = nullptr;
    QLabel* hora_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* desarrollo_ = nullptr;
    int waits_ = 0;                    // of another session's lock, going on now
    core::LockWaitListener lockWait_;  // last: it goes first
};

}  // namespace session
