#include "reports/progress/RunClock.h"

#include <chrono>
#include <utility>

namespace reports {

namespace {

qint64 steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

RunClock::Source& source() {
    static RunClock::Source current = steadyMilliseconds;
    return current;
}

constexpr double kMsPerDay = 86'400'000.0;

}  // namespace

void RunClock::restart() {
    started_ = source()();
}

TDateTime RunClock::elapsed() const {
    return static_cast<double>(source()() - started_) / kMsPerDay;
}

RunClock::ScopedSource::ScopedSource(Source source_)
    : previous_(std::exchange(source(), std::move(source_))) {}

RunClock::ScopedSource::~ScopedSource() {
    source() = std::move(previous_);
}

}  // namespace reports
