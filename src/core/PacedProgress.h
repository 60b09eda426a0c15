#pragma once
// A window's progress shown at the pace a user can follow. A run reports every record; painting a
// window and letting its events through cost more than most records' own work, so what the run
// reports is kept and handed to the window at most once an interval of wall time, and the window's
// event pass (where a click on its cancel button is seen) runs at most as often. A new phase, the
// last record of a known total and the end of the run reach the window at once.

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>

#include "core/Progress.h"

namespace core {

class PacedProgress : public Progress {
  public:
    static constexpr qint64 kIntervalMs = 40;

    // 'shown' paints the window and lets its events through when asked whether the user cancelled.
    explicit PacedProgress(Progress& shown) : shown_(&shown) {}
    explicit PacedProgress(std::unique_ptr<Progress> shown) : owned_(std::move(shown)), shown_(owned_.get()) {}

    void start(const QString& text, int recordTotal) override;
    void setRecord(int done) override;
    void setText(const QString& text) override;
    void setDays(TDateTime from, TDateTime current, TDateTime to) override;
    // The window's answer at the last event pass; a new pass once the interval is over. The window
    // keeps the request: a cancel stays asked for as long as the window says so.
    bool cancelled() const override;
    void cancel() override;
    void finish() override;  // the last reports painted, then the window's own end

    // Paints what was reported and not yet shown.
    void showNow() const;
    Progress& shown() const { return *shown_; }

  private:
    enum Pending : unsigned { kNone = 0, kRecord = 1, kText = 2, kDays = 4 };

    bool due(const QElapsedTimer& clock) const { return !clock.isValid() || clock.elapsed() >= kIntervalMs; }

    std::unique_ptr<Progress> owned_;
    Progress* shown_;
    int recordTotal_ = 0;
    int record_ = 0;
    QString text_;
    TDateTime dayFrom_ = 0;
    TDateTime dayCurrent_ = 0;
    TDateTime dayTo_ = 0;
    mutable unsigned pending_ = kNone;
    mutable bool cancelled_ = false;
    mutable QElapsedTimer painted_;
    mutable QElapsedTimer polled_;
};

// A loop's own record callback (a bar and a count, an event pass) behind a PacedProgress: the copy
// returned calls 'show' for the first record of a total, at most once an interval, and for the last.
std::function<void(int done, int total)> pacedRecords(std::function<void(int done, int total)> show);
// A loop's own cancel poll (an event pass and the window's flag) behind a PacedProgress: the copy
// returned asks 'poll' at most once an interval and answers with its last word in between.
std::function<bool()> pacedCancel(std::function<bool()> poll);

}  // namespace core
