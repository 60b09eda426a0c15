#include "reports/progress/WindowProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "core/Rounding.h"
#include "reports/progress/ProgressBarSteps.h"
#include "reports/progress/ProgressTexts.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Global_Var.h"

namespace reports {

ProcessWindowPainter::ProcessWindowPainter(TFrmMensajesProcesos* window) : window_(window) {}

ProcessWindowProgress::ProcessWindowProgress(TFrmMensajesProcesos* window)
    : PacedProgress(std::make_unique<ProcessWindowPainter>(window)) {}

void ProcessWindowPainter::start(const QString& text, int recordTotal) {
    if (window_ == nullptr) {
        return;
    }
    recordTotal_ = recordTotal;
    window_->setPanelText(0, text);
    window_->L_Reg_Count->setText(recordLineText(0, recordTotal));
    setProgressSteps(window_->Avance_Reg, recordTotal);
    // A phase is said before its work: the event pass paints what changed, and a window opened just
    // before it, which shows only once events pass.
    QCoreApplication::processEvents();
}

void ProcessWindowPainter::setRecord(int done) {
    if (window_ == nullptr) {
        return;
    }
    QProgressBar* bar = window_->Avance_Reg;
    bar->setValue(std::clamp(done, bar->minimum(), bar->maximum()));
    window_->L_Reg_Count->setText(recordLineText(done, recordTotal_));
    window_->L_Reg_Count->repaint();
}

void ProcessWindowPainter::setText(const QString& text) {
    if (window_ == nullptr) {
        return;
    }
    window_->setPanelText(0, text);
    QCoreApplication::processEvents();
}

void ProcessWindowPainter::setDays(TDateTime from, TDateTime current, TDateTime to) {
    if (window_ == nullptr) {
        return;
    }
    QProgressBar* bar = window_->Avance_Fecha;
    bar->setRange(0, dayBarMaximum(from, to));
    bar->setValue(std::clamp(static_cast<int>(core::Int(current - from)), 0, bar->maximum()));
    window_->L_fechas->setText(dayLineText(current, to));
}

bool ProcessWindowPainter::cancelled() const {
    QCoreApplication::processEvents();
    if (window_ != nullptr && window_->bCancelar) {
        cancelled_ = true;
    }
    return cancelled_;
}

void ProcessWindowPainter::cancel() {
    cancelled_ = true;
    if (window_ != nullptr && !window_->bCancelar && !window_->bTermino) {
        window_->Boton_Cancelar_SalirClick();
    }
}

void ProcessWindowPainter::finish() {
    if (window_ == nullptr) {
        return;
    }
    window_->Termino_proceso();
}

void PublishedProgress::start(const QString& text, int recordTotal) {
    TDM_Global_Var& globals = DM_Global_Var();
    globals.sString_Avance_Informe = text;
    globals.iMax_Num_Regs = recordTotal;
    globals.iNum_Reg = 0;
}

void PublishedProgress::setRecord(int done) {
    DM_Global_Var().iNum_Reg = done;
}

void PublishedProgress::setText(const QString& text) {
    DM_Global_Var().sString_Avance_Informe = text;
}

void PublishedProgress::setDays(TDateTime, TDateTime, TDateTime) {}

bool PublishedProgress::cancelled() const {
    QCoreApplication::processEvents();
    return cancelled_;
}

}  // namespace reports
