#pragma once
// "Stock RF( Valorización Cartera )": the SUSESO fixed-income stock of a closing date, its text
// file SUSSTOCKRF and its Excel copy.

#include "mutuals_suseso/StockRfForm.h"

namespace mutuals_suseso {

class TFrmSusesoStockRf : public StockRfForm {
    Q_OBJECT
  public:
    explicit TFrmSusesoStockRf(QWidget* parent = nullptr);

    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnExcel = nullptr;

    void BtnGeneraClick();
    void BtnExcelClick();
};

}  // namespace mutuals_suseso
