#pragma once
// A read step's progress that notes each phase it says, in order, marked when the earlier rows of
// the work table were still there as it was said: a slow statement is said before it runs, or the
// window stands still for its whole length.

#include <QStringList>
#include <functional>
#include <utility>

#include "core/Progress.h"

namespace test {

class PhaseRecorder : public core::NullProgress {
  public:
    PhaseRecorder(QStringList& phases, std::function<bool()> earlierRowsThere)
        : phases_(phases), earlierRowsThere_(std::move(earlierRowsThere)) {}

    void start(const QString& text, int total) override {
        NullProgress::start(text, total);
        // A phase said again with its count is the same phase.
        if (phases_.isEmpty() || !phases_.last().startsWith(text))
            phases_ << text + (earlierRowsThere_() ? QStringLiteral(" [fila previa]") : QString());
    }

  private:
    QStringList& phases_;
    std::function<bool()> earlierRowsThere_;
};

}  // namespace test
