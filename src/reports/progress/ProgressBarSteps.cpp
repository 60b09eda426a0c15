#include "reports/progress/ProgressBarSteps.h"

#include <QProgressBar>

namespace reports {

void setProgressSteps(QProgressBar* bar, int steps) {
    bar->setRange(0, steps > 0 ? steps : 1);
    bar->setValue(0);
}

}  // namespace reports
