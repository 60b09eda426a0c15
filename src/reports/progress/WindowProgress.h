#pragma once
// core::Progress on the progress windows, so that work code written against the interface drives
// them and polls them for a cancel request like any engine does.

#include <QPointer>

#include "core/PacedProgress.h"

class TFrmMensajesProcesos;

namespace reports {

// Paints every report into a TFrmMensajesProcesos at once. cancelled() is a polling point: it lets the
// user interface process its pending events first, so a click on the cancel button is seen there. A
// cancel request outlives the window: once asked, cancelled() stays true even after the window is
// gone. Runs report through ProcessWindowProgress, which paces it.
class ProcessWindowPainter : public core::Progress {
  public:
    explicit ProcessWindowPainter(TFrmMensajesProcesos* window);

    // The status message and a new record bar of recordTotal steps, shown at once.
    void start(const QString& text, int recordTotal) override;
    void setRecord(int done) override;
    void setText(const QString& text) override;  // also a polling point
    // The day bar at the current day and the day line "Procesando dia <current> de <to>".
    void setDays(TDateTime from, TDateTime current, TDateTime to) override;
    bool cancelled() const override;
    void cancel() override;  // as the first click on the cancel button
    void finish() override;  // the end of the run: the window's button becomes "&Salir"

  private:
    QPointer<TFrmMensajesProcesos> window_;
    mutable bool cancelled_ = false;
    int recordTotal_ = 0;
};

// A run's progress in a TFrmMensajesProcesos, painted at the pace a user can follow.
class ProcessWindowProgress : public core::PacedProgress {
  public:
    explicit ProcessWindowProgress(TFrmMensajesProcesos* window);
};

// Publishes the progress in the process globals that TfrmAvance_Proceso shows (records done and in
// total, the status text). The small window has no cancel button: only cancel() asks for a stop.
// cancelled() lets pending events through so the window's timer ticks during the loop.
class PublishedProgress : public core::Progress {
  public:
    void start(const QString& text, int recordTotal) override;
    void setRecord(int done) override;
    void setText(const QString& text) override;
    void setDays(TDateTime from, TDateTime current, TDateTime to) override;  // the window shows no days
    bool cancelled() const override;
    void cancel() override { cancelled_ = true; }
    void finish() override {}

  private:
    bool cancelled_ = false;
};

}  // namespace reports
