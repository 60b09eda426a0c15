#pragma once
// "Valorizando Forwards": the small window the forward valuation reports to while it runs, a thin
// bar of the contracts valued and a status line. It has no cancel button.

#include <QWidget>

#include "core/Progress.h"

#include "core/QtForward.h"

class TfrmValorizacionForwards : public QWidget, public core::Progress {
    Q_OBJECT
  public:
    // Owned by whoever opened it; closing only hides it.
    explicit TfrmValorizacionForwards(QWidget* owner);

    QProgressBar* ProgressBar1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    void start(const QString& text, int recordTotal) override;
    void setRecord(int done) override;
    void setText(const QString& text) override;  // lets the window repaint
    void setDays(TDateTime, TDateTime, TDateTime) override {}
    bool cancelled() const override { return false; }
    void cancel() override {}
    void finish() override { close(); }
};

// The window of the valuation under way, for the caller that opened it.
extern TfrmValorizacionForwards* frmValorizacionForwards;
