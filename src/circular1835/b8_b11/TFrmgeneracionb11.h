#pragma once
// "Generación Archivo B11 (1835)": the generator frame's inputs and the buttons of file B11's read
// step and file.

#include "circular1835/StepsWindow.h"
#include "circular1835/b8_b11/B11Steps.h"

class TFrmgeneracionb11 : public circular1835::StepsWindow {
    Q_OBJECT
  public:
    explicit TFrmgeneracionb11(QWidget* parent = nullptr);
    ~TFrmgeneracionb11() override;

    QPushButton* BtnLectura = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* TransparentButton1 = nullptr;

    void BtnLecturaClick();
    void BtnGeneraClick();
};

// The open window, for the automatic run.
extern TFrmgeneracionb11* Frmgeneracionb11;
