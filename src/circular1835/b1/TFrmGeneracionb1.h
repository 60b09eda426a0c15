#pragma once
// "Generación Archivo B1 (1835)": the inputs of a B1 run (portfolio or consolidated selection,
// process and TSA dates, destination folder, custody nodes, issuer and instrument filters) and the
// buttons that start its steps: the read step, the file, its VaR variant and separated-text copy,
// and the error list report.

#include "circular1835/b1/B1ReadStep.h"
#include "circular1835/b1/B1Run.h"
#include "generator/GeneratorWindow.h"
#include "core/DateTime.h"

class TFrmGeneracionb1 : public generator::GeneratorWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracionb1(QWidget* parent = nullptr);
    ~TFrmGeneracionb1() override;

    QLineEdit* Fecha_TSA = nullptr;
    QCheckBox* Chk_Emisores = nullptr;
    QCheckBox* Chk_Instrumentos = nullptr;
    QPushButton* BtnLectura = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnGeneraVaR = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* Btn_Datos = nullptr;
    QPushButton* TransparentButton1 = nullptr;

    bool bGenera_Var = false;

    // How the read step is run from this window; tests replace the progress and the holdings.
    circular1835::B1ReadOptions opcionesLectura;
    circular1835::B1ReadOutcome ultimaLectura;

    void Chk_EmisoresClick();
    void Chk_EmisoresExit();
    void Chk_InstrumentosClick();
    void Chk_InstrumentosExit();
    void BtnLecturaClick();
    void BtnGeneraClick();
    void BtnGeneraVaRClick();
    void BtnTXTClick();
    void Btn_DatosClick();
    bool FormCloseQuery();

    // The window's controls as the steps read them.
    circular1835::B1FormInputs entradas() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void filtroExit(QCheckBox* box, const QString& parametro);
};

// The open generator window, for the error list report and the automatic run.
extern TFrmGeneracionb1* FrmGeneracionb1;
