#pragma once
// The windows of the mutual's tables 1 and 2: a portfolio and a period, the table's run and its
// printed report.

#include "mutuals_suseso/MutualForm.h"
#include "mutuals_suseso/MutualPeriodRun.h"

namespace mutuals_suseso {

class MutualPeriodForm : public MutualForm {
    Q_OBJECT
  public:
    using Run = MutualRunOutcome (*)(const QString&, const MutualPeriodInputs&, MutualErrorList&,
                                     core::Progress&);
    // 'tabla': "1" or "2", which names the process code, the error report and the hints.
    MutualPeriodForm(const QString& tabla, const QString& caption, Run run, QWidget* parent = nullptr);
    MutualPeriodForm(const MutualFormValues& values, Run run, QWidget* parent = nullptr);

  protected:
    bool runProcess() override;
    MutualPeriodInputs periodInputs() const;
    // The portfolio and both dates, each missing one refused with its message; false then.
    bool checkPeriod();

  private:
    Run run_;
};

MutualFormValues periodFormValues(const QString& tabla, const QString& caption);

}  // namespace mutuals_suseso
