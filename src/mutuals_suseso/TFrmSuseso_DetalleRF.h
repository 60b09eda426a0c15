#pragma once
// "Detalle RF( Vctos y Ventas )": the SUSESO fixed-income movements of a period, their text file and
// their Excel copy.

#include "mutuals_suseso/MutualPeriodForm.h"

namespace mutuals_suseso {

class TFrmSuseso_DetalleRF : public MutualPeriodForm {
    Q_OBJECT
  public:
    explicit TFrmSuseso_DetalleRF(QWidget* parent = nullptr);

    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnExcel = nullptr;

    void BtnGeneraClick();
    void BtnExcelClick();
};

}  // namespace mutuals_suseso
