#pragma once
// "Descriptores SVCI ": the descriptors of the fixed-income series held, reported once per ticker,
// their Excel copy and their document sent to the supervisor's descriptors service.

#include "mutuals_suseso/StockRfForm.h"

namespace svci {

class TFrmDescriptorRf : public mutuals_suseso::StockRfForm {
    Q_OBJECT
  public:
    explicit TFrmDescriptorRf(QWidget* parent = nullptr);

    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnGenera = nullptr;

    void BtnExcelClick();
    void BtnGeneraClick();

  protected:
    mutuals_suseso::StockRfOutcome runStock(const mutuals_suseso::StockRfInputs& in,
                                            core::Progress& progress) override;
};

}  // namespace svci
