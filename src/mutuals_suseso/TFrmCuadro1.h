#pragma once
// "Informe Cuadro 1( Compras )": the purchases of a period into table 1 of the mutual, and its
// printed report.

#include "mutual_runs/MutualPeriodForm.h"

namespace mutuals_suseso {

class TFrmCuadro1 : public mutual_runs::MutualPeriodForm {
    Q_OBJECT
  public:
    explicit TFrmCuadro1(QWidget* parent = nullptr);

    QCheckBox* CheckBox1 = nullptr;  // "No Imprime Notas": the notes are always printed
    QPushButton* BTN_Informe3434 = nullptr;

    void BTN_Informe3434Click();
};

}  // namespace mutuals_suseso
