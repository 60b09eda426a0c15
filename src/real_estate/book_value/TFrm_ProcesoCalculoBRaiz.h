#pragma once
// "Proceso de Cálculo": the book value of every identifier at a process date, with the roll-up
// into the values in force on request, and the error report of the last run.

#include <QWidget>

#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace real_estate {

class TFrm_ProcesoCalculoBRaiz : public QWidget {
    Q_OBJECT
  public:
    explicit TFrm_ProcesoCalculoBRaiz(QWidget* parent = nullptr);

    QLineEdit* Fecha_Proceso = nullptr;
    QCheckBox* Chk_ActualizaBR = nullptr;
    QPushButton* Btn_Proceso = nullptr;
    QPushButton* BTN_Error = nullptr;
    QPushButton* BTN_Abortar = nullptr;
    QPushButton* f = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* StatusBar1 = nullptr;

    bool bAbortar = false;
    core::MemTable T_Errores;  // Modulo, Error of the last run

    void runCalculation();
    void showErrors();
};

}  // namespace real_estate
