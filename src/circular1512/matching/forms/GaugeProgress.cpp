#include "circular1512/matching/forms/GaugeProgress.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QStatusBar>

namespace circular1512 {

GaugeProgress::GaugeProgress(QProgressBar* gauge, QStatusBar* status) : gauge_(gauge), status_(status) {}

void GaugeProgress::start(const QString& text, int recordTotal) {
    if (gauge_) {
        gauge_->setRange(0, recordTotal);
        gauge_->setValue(0);
        gauge_->show();
    }
    setText(text);
}

void GaugeProgress::setRecord(int done) {
    if (gauge_) {
        gauge_->setValue(done);
    }
    QCoreApplication::processEvents();
}

void GaugeProgress::setText(const QString& text) {
    if (status_) {
        status_->showMessage(text);
    }
    QCoreApplication::processEvents();
}

bool GaugeProgress::cancelled() const {
    QCoreApplication::processEvents();
    return cancelled_;
}

}  // namespace circular1512
