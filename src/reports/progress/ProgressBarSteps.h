#pragma once
// The range of a progress bar counted in steps.

class QProgressBar;

namespace reports {

// The bar at 0 of 'steps' steps. With no steps the bar is empty: Qt draws a range of 0 to 0 as a
// busy indicator, which would make an empty run look as if it were still working.
void setProgressSteps(QProgressBar* bar, int steps);

}  // namespace reports
