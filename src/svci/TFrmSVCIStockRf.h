#pragma once
// "Stock RF (Valorización Cartera) SVCI (Nac)": the SVCI fixed-income stock of a closing date, its
// Excel copy and its documents sent to the supervisor's stock service.

#include "mutual_runs/StockRfForm.h"

namespace svci {

class TFrmSVCIStockRf : public mutual_runs::StockRfForm {
    Q_OBJECT
  public:
    explicit TFrmSVCIStockRf(QWidget* parent = nullptr);

    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnExcel = nullptr;

    void BtnGeneraClick();
    void BtnExcelClick();
};

}  // namespace svci
