#pragma once
// The run id ("pid" of the processes): the number that keys a run's (company, portfolio) pairs in
// YQ_SYS_PARAM_EMPRESA, its work-table rows and its process parameters (what Application.Handle
// gave on Windows): unique to this running program, the same for its whole life.

#include <QtGlobal>

namespace session {

// Positive and below 2^31, so it fits every integer column and is written exactly as decimal text.
// Derived once from the process id, the start time, the machine and random bytes: two programs
// running on one database, on one machine or on two, practically never draw the same number.
qint64 RunId();

}  // namespace session
