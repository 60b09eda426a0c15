#pragma once
// "Generación Archivo B4 (1835)": the generator frame's inputs, the TSA date and the
// under-construction tick of the read step, and the buttons of file B4's read step, its file and
// VaR variant, separated-text copy, error list and work-table report.

#include "circular1835/StepsWindow.h"
#include "circular1835/b3_b4_b6/B4WriteStep.h"

class TFrmgeneracionb4 : public circular1835::StepsWindow {
    Q_OBJECT
  public:
    explicit TFrmgeneracionb4(QWidget* parent = nullptr);
    ~TFrmgeneracionb4() override;

    QLineEdit* Fecha_TSA = nullptr;
    QCheckBox* Chk_Obras_en_Construccion = nullptr;
    QPushButton* BtnLectura = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnVar = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* BtnInforme = nullptr;
    QPushButton* TransparentButton1 = nullptr;

    // "&VAR" sets it for one write; the write clears it.
    bool bSel_Var = false;
    // The user's company loads external B4 rows (implication "CARGAEXT"), read when the window opens.
    bool bCarga_Externa = false;

    void BtnLecturaClick();
    void BtnGeneraClick();
    void BtnVarClick();
    void BtnTXTClick();
    void BtnInformeClick();
};

// The open generator window, for the automatic run.
extern TFrmgeneracionb4* Frmgeneracionb4;
