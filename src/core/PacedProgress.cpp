#include "core/PacedProgress.h"

namespace core {

void PacedProgress::start(const QString& text, int recordTotal) {
    // What the last phase reported and did not show yet goes first: its text may be the one the new
    // phase keeps.
    showNow();
    recordTotal_ = recordTotal;
    record_ = 0;
    shown_->start(text, recordTotal);
    // The phase's first record shows at once, and its first poll asks the window.
    painted_.invalidate();
    polled_.invalidate();
}

void PacedProgress::setRecord(int done) {
    record_ = done;
    pending_ |= kRecord;
    if (due(painted_) || (recordTotal_ > 0 && done >= recordTotal_))
        showNow();
}

void PacedProgress::setText(const QString& text) {
    text_ = text;
    pending_ |= kText;
    if (due(painted_))
        showNow();
}

void PacedProgress::setDays(TDateTime from, TDateTime current, TDateTime to) {
    dayFrom_ = from;
    dayCurrent_ = current;
    dayTo_ = to;
    pending_ |= kDays;
    if (due(painted_))
        showNow();
}

bool PacedProgress::cancelled() const {
    if (due(polled_)) {
        showNow();
        cancelled_ = shown_->cancelled();
        polled_.start();
    }
    return cancelled_;
}

void PacedProgress::cancel() {
    cancelled_ = true;
    shown_->cancel();
}

void PacedProgress::finish() {
    showNow();
    shown_->finish();
}

void PacedProgress::showNow() const {
    const unsigned pending = pending_;
    pending_ = kNone;
    if (pending & kDays)
        shown_->setDays(dayFrom_, dayCurrent_, dayTo_);
    if (pending & kRecord)
        shown_->setRecord(record_);
    if (pending & kText)
        shown_->setText(text_);
    painted_.start();
}

}  // namespace core
