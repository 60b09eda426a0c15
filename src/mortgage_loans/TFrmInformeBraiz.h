#pragma once
// "Informe Datos Anexos MH": the annex data of the mortgage loans held at a process date, for one
// portfolio or the consolidated selection, exported to a spreadsheet.

#include <QDialog>

#include "mortgage_loans/PortfolioDateWindow.h"

#include "core/QtForward.h"

namespace mortgage_loans {

class TFrmInformeBraiz : public PortfolioDateWindow {
    Q_OBJECT
  public:
    explicit TFrmInformeBraiz(QWidget* parent = nullptr);
    void print() override;
};

// "Excel Maestro M.H.": the master list of the loans valued at a date, from the annex window.
class TFrm_Excel_MH : public QDialog {
    Q_OBJECT
  public:
    explicit TFrm_Excel_MH(QWidget* parent = nullptr);

    QLineEdit* ed_fecha_proceso = nullptr;
    QPushButton* BTN_Excel = nullptr;

    void generate();
};

}  // namespace mortgage_loans
