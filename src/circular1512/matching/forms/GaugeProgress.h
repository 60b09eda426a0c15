#pragma once
// The progress of a calculation shown in its own window: the window's gauge and the first panel
// of its status bar. cancelled() lets pending events through, so a click on the window's cancel
// button is seen between two tranches.

#include <QPointer>

#include "core/Progress.h"

#include "core/QtForward.h"

namespace circular1512 {

class GaugeProgress : public core::Progress {
  public:
    GaugeProgress(QProgressBar* gauge, QStatusBar* status);

    void start(const QString& text, int recordTotal) override;
    void setRecord(int done) override;
    void setText(const QString& text) override;
    void setDays(TDateTime, TDateTime, TDateTime) override {}
    bool cancelled() const override;
    void cancel() override { cancelled_ = true; }
    void finish() override {}

  private:
    QPointer<QProgressBar> gauge_;
    QPointer<QStatusBar> status_;
    bool cancelled_ = false;
};

}  // namespace circular1512
