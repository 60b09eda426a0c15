#pragma once
// "Generacion Archivo B6 (1835)": the generator frame's inputs and the buttons of file B6's read
// step, its file, separated-text copy, error list and work-table report.

#include "circular1835/b3_b4_b6/B6WriteStep.h"
#include "generator/GeneratorWindow.h"

class TFrmgeneracionb6 : public generator::GeneratorWindow {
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

    // How the steps are run from this window; tests replace the progress.
    generator::ReadOptions opcionesLectura;
    generator::ReadOutcome ultimaLectura;
    generator::WriteOutcome ultimaEscritura;

    void BtnLecturaClick();
    void BtnGeneraClick();
    void BtnTXTClick();
    void BtnInformeClick();
};

// The open generator window, for the automatic run.
extern TFrmgeneracionb6* Frmgeneracionb6;
