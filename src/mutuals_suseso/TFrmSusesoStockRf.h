#pragma once
// "Stock RF( Valorización Cartera )": the SUSESO fixed-income stock of a closing date, its text
// file SUSSTOCKRF and its Excel copy.

#include "mutuals_suseso/CustodyLookups.h"
#include "mutuals_suseso/MutualForm.h"

namespace mutuals_suseso {

class TFrmSusesoStockRf : public MutualForm {
    Q_OBJECT
  public:
    explicit TFrmSusesoStockRf(QWidget* parent = nullptr);

    CustodyLookups custodia;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnExcel = nullptr;

    void BtnGeneraClick();
    void BtnExcelClick();

  protected:
    bool runProcess() override;
    QList<QWidget*> inputs() const override;
};

}  // namespace mutuals_suseso
