#pragma once
// The SVCI runs replace their rows of a date through the mutual runs' frame.

#include "mutual_runs/RowRun.h"

namespace svci {

using mutual_runs::companyRowsOfDate;
using mutual_runs::oneRowEach;
using mutual_runs::replaceRows;
using mutual_runs::RowRun;
using mutual_runs::RowsOfDate;

}  // namespace svci
