#pragma once
// "Stock RF (Valorización Cartera) SVCI (Int)": the SVCI foreign fixed-income stock of a closing
// date, its Excel copy and its documents sent to the supervisor's foreign stock service.

#include "mutual_runs/StockRfForm.h"

namespace svci {

class TFrmSVCIStockRf_Int : public mutual_runs::StockRfForm {
    Q_OBJECT
  public:
    explicit TFrmSVCIStockRf_Int(QWidget* parent = nullptr);

    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnGenera = nullptr;

    void BtnExcelClick();
    void BtnGeneraClick();

  protected:
    bool runProcess() override;
};

}  // namespace svci
