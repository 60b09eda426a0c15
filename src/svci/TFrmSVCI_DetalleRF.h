#pragma once
// "Detalle RF (Vctos y Ventas) SVCI": the SVCI fixed-income operations of a period, their Excel copy
// and their documents sent to the supervisor's fixed-income transactions service.

#include "mutual_runs/MutualPeriodForm.h"

namespace svci {

class TFrmSVCI_DetalleRF : public mutual_runs::MutualPeriodForm {
    Q_OBJECT
  public:
    explicit TFrmSVCI_DetalleRF(QWidget* parent = nullptr);

    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnGenera = nullptr;

    void BtnExcelClick();
    void BtnGeneraClick();
};

}  // namespace svci
