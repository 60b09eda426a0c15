#pragma once
// The main window's status bar: user, company, date, time and build, refreshed by the window's
// one-second timer, and a warning panel while the session runs in development mode.

#include <QString>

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
    QLabel* usuario_ = nullptr;
    QLabel* empresa_ = nullptr;
    QLabel* fecha_ = nullptr;
    QLabel* hora_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* desarrollo_ = nullptr;
};

}  // namespace session
