#pragma once
// "Generación Archivos B9 y B10 (1835)": the generator frame's inputs, the purchase period's first
// day and what the selection includes, and the one button that writes files B9 and B10.

#include "circular1835/b8_b11/B9B10Step.h"
#include "generator/GeneratorWindow.h"

#include "core/QtForward.h"

class TFrmGeneracionb10 : public generator::GeneratorWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracionb10(QWidget* parent = nullptr);
    ~TFrmGeneracionb10() override;

    QLineEdit* Ed_FechaInicial = nullptr;
    QCheckBox* Chk_MHCleas = nullptr;
    QCheckBox* Chk_INV = nullptr;
    QLabel* Lbl_Registros = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* TransparentButton1 = nullptr;

    // The descriptors the last run wrote, which drove its flows file.
    circular1835::TmpDescB9 T_TmpDescB9;
    circular1835::B9Outcome ultimaEscritura;

    void BtnGeneraClick();
};

// The open window, for the automatic run.
extern TFrmGeneracionb10* FrmGeneracionb10;
