#pragma once
// Tables 1 and 2 of the mutual: the purchases (table 1) and the sales, maturities and coupons
// (table 2) of a portfolio of the user's company between two dates, valued into their tables.

#include "mutuals_suseso/MutualTableRun.h"

namespace mutuals_suseso {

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

MutualRunOutcome runCuadro1(const QString& caption, const MutualPeriodInputs& in, MutualErrorList& errores,
                            core::Progress& progress);
MutualRunOutcome runCuadro2(const QString& caption, const MutualPeriodInputs& in, MutualErrorList& errores,
                            core::Progress& progress);

// The amount of text of table 1's market value in the instrument's unit: the figure with two
// decimals, or whole when that does not fit its ten characters.
QString valorMercadoUmText(double valor);
// Table 2's mark of a drawing: the issue rate with two decimals in the regional format.
QString tasaSorteo(double tasaEmision);

}  // namespace mutuals_suseso
