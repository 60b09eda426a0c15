#pragma once
// "Stock RV Nacional": the SVCI national equity stock of a closing date, its Excel copy and its
// documents sent to the supervisor's national equity stock service.

#include "mutual_runs/StockRfForm.h"

namespace svci {

class TFrmSusesoSVCIStockRv : public mutual_runs::StockRfForm {
    Q_OBJECT
  public:
    explicit TFrmSusesoSVCIStockRv(QWidget* parent = nullptr);

    QPushButton* BtnExcel = nullptr;
    QPushButton* Btn_GeneraXML = nullptr;

    void BtnExcelClick();
    void Btn_GeneraXMLClick();

  protected:
    mutual_runs::StockRfOutcome runStock(const mutual_runs::StockRfInputs& in,
                                         core::Progress& progress) override;
};

}  // namespace svci
