#pragma once
// "Stock RF (Valorización Cartera) SVCI (Nac)": the SVCI fixed-income stock of a closing date, its
// Excel copy and its documents sent to the supervisor's stock service.

#include "mutuals_suseso/CustodyLookups.h"
#include "mutuals_suseso/MutualForm.h"

namespace svci {

class TFrmSVCIStockRf : public mutuals_suseso::MutualForm {
    Q_OBJECT
  public:
    explicit TFrmSVCIStockRf(QWidget* parent = nullptr);

    mutuals_suseso::CustodyLookups custodia;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnExcel = nullptr;

    void BtnGeneraClick();
    void BtnExcelClick();

  protected:
    bool runProcess() override;
    QList<QWidget*> inputs() const override;
};

}  // namespace svci
