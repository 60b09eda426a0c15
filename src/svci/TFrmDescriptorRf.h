#pragma once
// "Descriptores SVCI ": the descriptors of the fixed-income series held, reported once per ticker,
// their Excel copy and their document sent to the supervisor's descriptors service.

#include "mutual_runs/StockRfForm.h"

namespace svci {

class TFrmDescriptorRf : public mutual_runs::StockRfForm {
    Q_OBJECT
  public:
    explicit TFrmDescriptorRf(QWidget* parent = nullptr);

    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnGenera = nullptr;

    void BtnExcelClick();
    void BtnGeneraClick();

  protected:
    mutual_runs::StockRfOutcome runStock(const mutual_runs::StockRfInputs& in,
                                         core::Progress& progress) override;
};

}  // namespace svci
