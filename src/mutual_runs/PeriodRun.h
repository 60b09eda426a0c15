#pragma once
// The runs of a portfolio over a period (the mutual's tables 1 and 2, the SUSESO and SVCI
// movements): the checks of the portfolio and both dates, the key of their tables and the caches of
// the period.

#include "mutual_runs/MutualTableRun.h"

namespace mutual_runs {

struct MutualPeriodInputs {
    QString cartera;
    TDateTime fechaInicial = 0;  // 0: none, or a text that is no date
    TDateTime fechaFinal = 0;
    bool consolida = false;  // the run id's companies and portfolios, where the window offers it
};

// What the period runs share: the checks of the portfolio and both dates, the key of the mutual
// tables and the caches of the period.
class PeriodRun : public MutualTableRun {
  public:
    PeriodRun(const QString& caption, const MutualPeriodInputs& in, MutualErrorList& errores,
              core::Progress& progress);

  protected:
    bool checks() override;
    RowsOfDate key() const override;
    void loadCaches() override;
    core::Params params() const;

    MutualPeriodInputs pin_;
};

}  // namespace mutual_runs
