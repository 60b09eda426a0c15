#pragma once
// The error rows a run of the test leaves in the progress window, taken by the window that ran it.

#include "core/QtForward.h"

class TReport_ErroresValStock;

namespace tsa {

// The run's error rows added to the window's error report and its "Errores" button enabled; false,
// with nothing taken, when there are none or the program is closing or the run was stopped.
bool takeRunErrors(TReport_ErroresValStock& report, QPushButton* errores);

}  // namespace tsa
