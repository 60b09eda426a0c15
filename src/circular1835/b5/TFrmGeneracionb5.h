#pragma once
// "Generación Archivo B5 (1835)": the generator frame's inputs with the TSA options of file B5, its
// error list and report, and the registers of the rows users keep by hand for the file.

#include "circular1835/StepsWindow.h"
#include "circular1835/b5/B5ReadStep.h"
#include "generator/GeneratorWriteStep.h"

#include "core/QtForward.h"

class TFrmGeneracionb5 : public circular1835::StepsWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracionb5(QWidget* parent = nullptr);
    ~TFrmGeneracionb5() override;

    QLineEdit* Fecha_TSA = nullptr;
    QCheckBox* Chk_TSA_CFM = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* RG_B5 = nullptr;
    QList<QRadioButton*>
        RG_B5Items;  // "Renta Fija y Variable", "Acciones Extranjeras", "Filiales Extranjeras"

    QPushButton* BtnLectura = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* XJV_SU_50_12_06 = nullptr;  // "Genera &VaR"
    QPushButton* BtnTXT = nullptr;
    QPushButton* BtnInforme = nullptr;
    QPushButton* TransparentButton1 = nullptr;

    // Whether the write step makes the VaR variant.
    bool bSel_Var = false;

    void BtnLecturaClick();
    void BtnGeneraClick();
    void XJV_SU_50_12_06Click();
    void BtnTXTClick();
    void BtnInformeClick();

  private:
    bool copiasSeparadas();  // false: a run already goes
};

// The open generator window, for the automatic run.
extern TFrmGeneracionb5* FrmGeneracionb5;
