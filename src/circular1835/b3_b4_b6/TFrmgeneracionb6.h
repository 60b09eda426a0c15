#pragma once
// "Generacion Archivo B6 (1835)": the generator frame's inputs and the buttons of file B6's read
// step, its file, separated-text copy, error list and work-table report.

#include "circular1835/StepsWindow.h"
#include "circular1835/b3_b4_b6/B6WriteStep.h"

class TFrmgeneracionb6 : public circular1835::StepsWindow {
    Q_OBJECT
  public:
    explicit TFrmgeneracionb6(QWidget* parent = nullptr);
    ~TFrmgeneracionb6() override;

    QPushButton* BtnLectura = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* BtnInforme = nullptr;
    QPushButton* TransparentButton1 = nullptr;

    void BtnLecturaClick();
    void BtnGeneraClick();
    void BtnTXTClick();
    void BtnInformeClick();
};

// The open generator window, for the automatic run.
extern TFrmgeneracionb6* Frmgeneracionb6;
