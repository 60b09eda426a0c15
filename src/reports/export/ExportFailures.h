#pragma once

#include <functional>

namespace reports {

// How many exports behind the "Excel" buttons could not write their file (the failure is shown
// there): a run that must not end as done after one compares the count before and after.
int exportWriteFailures();

// Runs exports behind the "Excel" buttons: false when one of them could not write its file (its
// failure is already shown), so that the caller tells no success after it.
bool exportWrote(const std::function<void()>& exports);

}  // namespace reports
