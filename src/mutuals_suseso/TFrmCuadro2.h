#pragma once
// "Informe Cuadro 2( Ventas y Vencimientos )": the sales, maturities and coupons of a period into
// table 2 of the mutual, and its printed report.

#include "mutual_runs/MutualPeriodForm.h"

namespace mutuals_suseso {

class TFrmCuadro2 : public mutual_runs::MutualPeriodForm {
    Q_OBJECT
  public:
    explicit TFrmCuadro2(QWidget* parent = nullptr);

    QPushButton* BTN_Informe = nullptr;

    void BTN_InformeClick();
};

}  // namespace mutuals_suseso
