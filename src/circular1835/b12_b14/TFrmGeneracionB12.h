#pragma once
// "Generación Archivo B12 (1835)": the generator frame's inputs and the buttons of file B12's read
// step, its file, its error list and its separated-text copy.

#include "circular1835/b12_b14/B12WriteStep.h"
#include "circular1835/generator/GeneratorWindow.h"

class TFrmGeneracionB12 : public circular1835::generator::GeneratorWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracionB12(QWidget* parent = nullptr);

    QPushButton* BtnProceso = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* TransparentButton1 = nullptr;

    // How the steps are run from this window; tests replace the progress.
    circular1835::generator::ReadOptions opcionesLectura;
    circular1835::generator::ReadOutcome ultimaLectura;
    circular1835::generator::WriteOutcome ultimaEscritura;

    void BtnProcesoClick();
    void BtnGeneraClick();
    void BtnTXTClick();
};
