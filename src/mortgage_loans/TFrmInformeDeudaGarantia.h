#pragma once
// "Informe Relacion Deuda Garantia": the debt/guarantee report of a closing date, for one portfolio
// or the consolidated selection, shown in the report preview.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace reports {
class Report;
}

namespace mortgage_loans {

class TFrmInformeDeudaGarantia : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmInformeDeudaGarantia(QWidget* parent = nullptr);

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Fecha_Proceso = nullptr;
    QPushButton* BtnGenera = nullptr;

    // The checks, then the report of the inputs; false, after the message, when one is missing.
    bool prepareReport(reports::Report& report);
    // "Imprime": the report in the preview window.
    void print();
};

}  // namespace mortgage_loans
