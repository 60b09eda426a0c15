#pragma once
// The windows of the SUSESO movements of a period (fixed income and equity): a portfolio and the
// period, the run, and the rows of the final date to the text file or to Excel once a run ended.

#include "mutual_runs/MutualPeriodForm.h"
#include "mutuals_suseso/SusesoFileButtons.h"

namespace mutuals_suseso {

class SusesoDetalleForm : public mutual_runs::MutualPeriodForm, public SusesoFileButtons {
    Q_OBJECT
  protected:
    SusesoDetalleForm(const mutual_runs::MutualFormValues& values, Run run, SusesoStock archivo,
                      QWidget* parent);
};

}  // namespace mutuals_suseso
