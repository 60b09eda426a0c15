#pragma once
// The frame the three Circular 1122 annex windows share: the computation of the annex for one
// portfolio (or a consolidated set of portfolios of the company) and a process date, its file,
// its report and its row errors, and in posting mode the posting of its amounts to the books.

#include <QWidget>

#include "annexes_var/annexes/Annex1Compute.h"

#include "core/QtForward.h"

namespace annexes_var {

// Annex: compute, file, report and errors; Posting: compute and "Contabilizar"; Var: the VaR file
// written from the annex table and its errors.
enum class AnnexWindowMode { Annex, Posting, Var };

class AnnexWindow : public QWidget {
    Q_OBJECT
  public:
    AnnexWindow(int anexo, AnnexWindowMode mode, QWidget* parent);

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Fecha_Proceso = nullptr;
    QLineEdit* DirectoryEdit1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Grupo_Informe = nullptr;  // annex 1 only: the report's subtotal level
    QButtonGroup* Chk_Totalizado = nullptr;
    QPushButton* BtnLectura = nullptr;
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnInforme = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* BtnAbortar = nullptr;  // while a step runs
    QPushButton* Btn_Contabiliza = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    AnnexErrorList errores;

    void FormShow();
    void BtnLecturaClick();
    void BtnGeneraClick();
    void BtnInformeClick();
    void BtnErroresClick();
    void Btn_ContabilizaClick();
    void CheckBoxConsolidaClick();
    void Combo_CarteraNotInList();
    bool FormCloseQuery() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    Annex1Inputs inputs() const;
    void setRunning(bool running);
    QString caption() const;

    class BarProgress;
    int anexo_;
    bool var_;
    bool abortar_ = false;
};

}  // namespace annexes_var
