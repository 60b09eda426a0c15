#pragma once
// "Generación Archivo B2 (1835)": the generator frame's inputs, "Incluye TSA" with its date, and the
// buttons of file B2's read step, file, separated-text copy and error list.

#include "generator/GeneratorWindow.h"

class QLabel;

class TFrmGeneracionb2 : public generator::GeneratorWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracionb2(QWidget* parent = nullptr);
    ~TFrmGeneracionb2() override;

    QCheckBox* Chk_Incluye_Tsa = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Fecha_TSA = nullptr;
    QPushButton* BtnLectura = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* Btn_Datos = nullptr;  // "&Mantención Valores": the B2 values register
    QPushButton* BitBtn1 = nullptr;    // "&Provisión": the B2 provision register
    QPushButton* BTN_Salir = nullptr;

    QString sHolding;  // the holding of the user's company, when the profile consolidates by holding

    // How the read step is run from this window; tests replace the progress.
    generator::ReadOptions opcionesLectura;
    generator::ReadOutcome ultimaLectura;

    void BtnLecturaClick();
    void BtnGeneraClick();
    void BtnTXTClick();
    void Chk_Incluye_TsaClick();
    void Btn_DatosClick();
    void BitBtn1Click();
};

// The open generator window, for the automatic run.
extern TFrmGeneracionb2* FrmGeneracionb2;
