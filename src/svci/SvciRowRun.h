#pragma once
// The SVCI runs replace their rows of a date through the mutual runs' frame.

#include "mutuals_suseso/RowRun.h"

namespace svci {

using mutuals_suseso::companyRowsOfDate;
using mutuals_suseso::oneRowEach;
using mutuals_suseso::replaceRows;
using mutuals_suseso::RowRun;
using mutuals_suseso::RowsOfDate;

}  // namespace svci
