#pragma once
// The windows of the mutual's tables 1 and 2: a portfolio and a period, the table's run and its
// printed report.

#include "mutual_runs/MutualForm.h"
#include "mutual_runs/PeriodRun.h"

namespace mutual_runs {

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

// The values of a window of the SUSESO or SVCI movements of a period: the process code's final and initial
// dates, the 30-character ticker of its error list, the caches' switch put back on closing.
MutualFormValues susesoDetalleValues(const QString& objectName, const QString& caption,
                                     const QString& proceso, const QString& erroresTitulo);

}  // namespace mutual_runs
