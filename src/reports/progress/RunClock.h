#pragma once
// The elapsed time of one run, read on a steady clock. A progress window keeps its own: a start
// shared between windows, or read off the time of day, shows the clock itself for a run that never
// set it and an earlier run's start for the next.

#include <QtGlobal>
#include <functional>

#include "core/DateTime.h"

namespace reports {

class RunClock {
  public:
    RunClock() { restart(); }

    void restart();
    // Since the last restart, as a TDateTime (a fraction of a day).
    TDateTime elapsed() const;

    // Milliseconds of the clock every RunClock reads. A test puts its own in place while the
    // guard lives, so a run of known length needs no waiting.
    using Source = std::function<qint64()>;
    class ScopedSource {
      public:
        explicit ScopedSource(Source source);
        ~ScopedSource();
        ScopedSource(const ScopedSource&) = delete;
        ScopedSource& operator=(const ScopedSource&) = delete;

      private:
        Source previous_;
    };

  private:
    qint64 started_ = 0;
};

}  // namespace reports
