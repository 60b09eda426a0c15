#pragma once
// "Generación Archivo B8 (1835)": the generator frame's inputs and the buttons of file B8's read
// step, its file, error list, values maintainer and separated-text copy.

#include "circular1835/StepsWindow.h"
#include "circular1835/b8_b11/B8WriteStep.h"

class TFrmGeneracionB8 : public circular1835::StepsWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracionB8(QWidget* parent = nullptr);
    ~TFrmGeneracionB8() override;

    QPushButton* BtnLectura = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* Btn_Datos = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* TransparentButton1 = nullptr;

    void BtnLecturaClick();
    void BtnGeneraClick();
    void BtnTXTClick();
    void Btn_DatosClick();
};

// The open generator window, for the automatic run.
extern TFrmGeneracionB8* FrmGeneracionB8;
