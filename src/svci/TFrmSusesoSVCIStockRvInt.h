#pragma once
// "Stock RV Internacional": the SVCI foreign equity stock of a closing date, its Excel copy and its
// documents sent to the supervisor's foreign equity stock service.

#include "mutual_runs/MutualForm.h"

namespace svci {

class TFrmSusesoSVCIStockRvInt : public mutual_runs::MutualForm {
    Q_OBJECT
  public:
    explicit TFrmSusesoSVCIStockRvInt(QWidget* parent = nullptr);

    QPushButton* BtnExcel = nullptr;
    QPushButton* Btn_GeneraXML = nullptr;

    void BtnExcelClick();
    void Btn_GeneraXMLClick();

  protected:
    bool runProcess() override;
};

}  // namespace svci
