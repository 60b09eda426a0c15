#pragma once
// The windows of the SUSESO movements of a period (fixed income and equity): a portfolio and the
// period, the run, and the rows of the final date to the text file or to Excel once a run ended.

#include "mutuals_suseso/MutualPeriodForm.h"
#include "mutuals_suseso/SusesoStockRfFile.h"

namespace mutuals_suseso {

class SusesoDetalleForm : public MutualPeriodForm {
    Q_OBJECT
  public:
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnExcel = nullptr;

    void BtnGeneraClick();
    void BtnExcelClick();

  protected:
    SusesoDetalleForm(const MutualFormValues& values, Run run, SusesoStock archivo, QWidget* parent);

  private:
    SusesoStock archivo_;
};

// The values of such a window: the process code's final and initial dates, the 30-character ticker
// of its error list, the caches' switch put back on closing.
MutualFormValues susesoDetalleValues(const QString& objectName, const QString& caption,
                                     const QString& proceso, const QString& erroresTitulo);

}  // namespace mutuals_suseso
