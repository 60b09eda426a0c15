#pragma once
// "Informe Resumen TSA.": computes the summary of a run of a date and copies any of its five
// tables into a workbook.

#include <QWidget>

#include "core/QtForward.h"

namespace tsa {

class TFrmResumidos : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmResumidos(QWidget* parent = nullptr);

    QLineEdit* EdfechaProceso = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;  // the five tables, none chosen at first
    QLabel* Lbl_Registro = nullptr;
    QPushButton* Button1 = nullptr;  // "Procesa "
    QPushButton* Button2 = nullptr;  // "Excel"
    QPushButton* Button3 = nullptr;  // "Salir"

    // False when a check stopped it or the database failed.
    bool Button1Click();
    bool Button2Click();

  protected:
    bool event(QEvent* e) override;

  private:
    void FormActivate();
};

}  // namespace tsa
