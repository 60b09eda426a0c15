#pragma once
// "Informe Cuadro 3( Valorización Cartera )": table 3 of the mutual at a closing date, and its
// printed report in the full layout or with the book value only.

#include "mutual_runs/MutualForm.h"

#include "core/QtForward.h"

namespace mutuals_suseso {

class TFrmCuadro3 : public mutual_runs::MutualForm {
    Q_OBJECT
  public:
    explicit TFrmCuadro3(QWidget* parent = nullptr);

    QGroupBox* RG_ValorContable = nullptr;
    QRadioButton* RB_TasaCompra = nullptr;
    QRadioButton* RB_TasaMercado = nullptr;
    QCheckBox* Chk_ValorContable = nullptr;
    QPushButton* BTN_Informe = nullptr;

    void BTN_InformeClick();

  protected:
    bool runProcess() override;
};

}  // namespace mutuals_suseso
