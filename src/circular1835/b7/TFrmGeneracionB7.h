#pragma once
// "Generación Archivo B7 (1835)": the generator frame's inputs with the asset adequacy test date and
// the classification choice of file B7, its error list, the registers of the repos and derivatives
// it reports, and the separated-text copies of their work tables.

#include "generator/GeneratorWindow.h"
#include "generator/GeneratorWriteStep.h"

#include "core/QtForward.h"

class TFrmGeneracionB7 : public generator::GeneratorWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracionB7(QWidget* parent = nullptr);
    ~TFrmGeneracionB7() override;

    QLineEdit* Fecha_TSA = nullptr;
    QCheckBox* Chk_OTRCLA = nullptr;
    QGroupBox* RG_B7 = nullptr;
    QList<QRadioButton*> RG_B7Items;  // "Pactos", "Opciones", "Forwards", "Futuros", "Swaps"

    QPushButton* TransparentButton1 = nullptr;
    QPushButton* BtnLectura = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BTN_Datso = nullptr;
    QPushButton* BtnTXT = nullptr;

    // The outcome of the last "&Generación", for the automatic run.
    generator::WriteOutcome ultimaEscritura;

    void BtnLecturaClick();
    void BtnGeneraClick();
    void BTN_DatsoClick();
    void BtnTXTClick();

  private:
    // The portfolio and date of the inputs, as the read and write steps take them.
    QString runKey() const;
    // Those of the last read that failed: until a read of them ends well, their rows are the
    // earlier ones, and "&Generación" writes no file of them.
    QString lecturaFallida_;
};

// The open generator window, for the automatic run.
extern TFrmGeneracionB7* FrmGeneracionB7;
