#pragma once
// "Generación Archivo B3  (1835)": the generator frame's inputs, the TSA group, and the buttons of
// file B3's read step, file, separated-text copy, error list and work-table report.

#include "generator/GeneratorWindow.h"

class TFrmGeneracionb3 : public generator::GeneratorWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracionb3(QWidget* parent = nullptr);
    ~TFrmGeneracionb3() override;

    QLineEdit* Fecha_TSA = nullptr;
    QCheckBox* Chk_TSA_CFM = nullptr;
    QPushButton* BTNLectura = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* BtnInforme = nullptr;
    QPushButton* BTN_Mantenedor = nullptr;  // "&Valores": the B3 register
    QPushButton* TransparentButton1 = nullptr;

    // What the last read step found of the TSA date.
    bool bProceso_TSA = false;
    QString sProceso_TSA;

    // How the read step is run from this window; tests replace the progress.
    generator::ReadOptions opcionesLectura;
    generator::ReadOutcome ultimaLectura;

    void BTN_CalculoClick();
    void BtnGeneraClick();
    void BtnTXTClick();
    void BtnInformeClick();
    void BTN_MantenedorClick();
};

// The open generator window, for the automatic run.
extern TFrmGeneracionb3* FrmGeneracionb3;
