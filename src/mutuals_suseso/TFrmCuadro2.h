#pragma once
// "Informe Cuadro 2( Ventas y Vencimientos )": the sales, maturities and coupons of a period into
// table 2 of the mutual, and its printed report.

#include "mutuals_suseso/MutualPeriodForm.h"

namespace mutuals_suseso {

class TFrmCuadro2 : public MutualPeriodForm {
    Q_OBJECT
  public:
    explicit TFrmCuadro2(QWidget* parent = nullptr);

    QPushButton* BTN_Informe = nullptr;

    void BTN_InformeClick();
};

}  // namespace mutuals_suseso
