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
    // A "yes" is asked again at once: a window may take the request back for its next run.
    if (cancelled_ || due(polled_)) {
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

namespace {

class PollCallback : public NullProgress {
  public:
    explicit PollCallback(std::function<bool()> poll) : poll_(std::move(poll)) {}
    bool cancelled() const override { return poll_ && poll_(); }

  private:
    std::function<bool()> poll_;
};

class RecordCallback : public NullProgress {
  public:
    explicit RecordCallback(std::function<void(int done, int total)> show) : show_(std::move(show)) {}
    void setRecord(int done) override {
        if (show_) show_(done, recordTotal());
    }

  private:
    std::function<void(int done, int total)> show_;
};

// A callback and the pace in front of it, kept by the copies of the function returned.
template <class Shown>
struct Paced {
    template <class Callback>
    explicit Paced(Callback callback) : shown(std::move(callback)), paced(shown) {}
    Shown shown;
    PacedProgress paced;
    bool started = false;
};

}  // namespace

std::function<void(int done, int total)> pacedRecords(std::function<void(int done, int total)> show) {
    auto state = std::make_shared<Paced<RecordCallback>>(std::move(show));
    return [state](int done, int total) {
        if (!state->started || state->shown.recordTotal() != total) {
            state->paced.start(QString(), total);
            state->started = true;
        }
        state->paced.setRecord(done);
    };
}

std::function<bool()> pacedCancel(std::function<bool()> poll) {
    auto state = std::make_shared<Paced<PollCallback>>(std::move(poll));
    return [state] { return state->paced.cancelled(); };
}

}  // namespace core
