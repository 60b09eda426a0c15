#pragma once

namespace reports {

// How many exports behind the "Excel" buttons could not write their file (the failure is shown
// there): a run that must not end as done after one compares the count before and after.
int exportWriteFailures();

}  // namespace reports
