#pragma once
// The window of Annex 1 of Circular 1122: the computation of the annex for one portfolio (or a
// consolidated set of portfolios of the company) and a process date, its row errors, and in
// posting mode the posting of its market adjustments to the books.

#include <QWidget>

#include "annexes_var/annexes/Annex1Compute.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace annexes_var {

class TFrmGeneraAnexo1 : public QWidget {
    Q_OBJECT
  public:
    // Posting mode shows "Contabilizar" and hides the file and report controls.
    explicit TFrmGeneraAnexo1(bool postingMode = false, QWidget* parent = nullptr);

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Fecha_Proceso = nullptr;
    QLineEdit* DirectoryEdit1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* BtnLectura = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* BtnAbortar = nullptr;  // while a step runs
    QPushButton* Btn_Contabiliza = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    AnnexErrorList errores;

    void FormShow();
    void BtnLecturaClick();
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

    class BarProgress;
    bool abortar_ = false;
};

}  // namespace annexes_var
