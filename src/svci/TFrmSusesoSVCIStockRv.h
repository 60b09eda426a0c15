#pragma once
// "Stock RV Nacional": the SVCI national equity stock of a closing date, its Excel copy and its
// documents sent to the supervisor's national equity stock service.

#include "mutuals_suseso/StockRfForm.h"

namespace svci {

class TFrmSusesoSVCIStockRv : public mutuals_suseso::StockRfForm {
    Q_OBJECT
  public:
    explicit TFrmSusesoSVCIStockRv(QWidget* parent = nullptr);

    QPushButton* BtnExcel = nullptr;
    QPushButton* Btn_GeneraXML = nullptr;

    void BtnExcelClick();
    void Btn_GeneraXMLClick();

  protected:
    mutuals_suseso::StockRfOutcome runStock(const mutuals_suseso::StockRfInputs& in,
                                            core::Progress& progress) override;
};

}  // namespace svci
