#pragma once
// "Operaciones  Renta Variable": the SUSESO equity movements of a period, their text file and their
// Excel copy.

#include "mutuals_suseso/MutualPeriodForm.h"

namespace mutuals_suseso {

class TFrmSuseso_DetalleRV : public MutualPeriodForm {
    Q_OBJECT
  public:
    explicit TFrmSuseso_DetalleRV(QWidget* parent = nullptr);

    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnExcel = nullptr;

    void BtnGeneraClick();
    void BtnExcelClick();
};

}  // namespace mutuals_suseso
