#pragma once
// "Cálculo Crédito Equivalente": the credit equivalent of the swaps and forwards of a group of
// portfolios at a closing date, per counterparty bank, calculated all or nothing and exported in
// four sheets, one at a time or together in one workbook.

#include <QWidget>

#include "core/DateTime.h"
#include "limits/PresentationCurrency.h"
#include "limits/credit_equivalent/CreditEquivalent.h"

#include "core/QtForward.h"

namespace limits::credit {

class TFrmCalculoEquivalenteCredito : public QWidget, public PresentationCurrency {
    Q_OBJECT
  public:
    explicit TFrmCalculoEquivalenteCredito(QWidget* parent = nullptr);

    QComboBox* Ed_Proceso = nullptr;
    QCheckBox* Chk_Carteras = nullptr;
    QLineEdit* Combo_Cartera = nullptr;
    QLineEdit* Ed_Fecha = nullptr;
    QComboBox* edMoneda = nullptr;
    QPushButton* BTN_Calculo = nullptr;
    QPushButton* Btn_Excel_Nominales = nullptr;
    QPushButton* BTN_Excel_MTM = nullptr;
    QPushButton* BTN_Excel_Equivalente_Credito = nullptr;
    QPushButton* Btn_Excel_Detalle = nullptr;
    QPushButton* Btn_Todos = nullptr;
    QPushButton* btnCC = nullptr;

    TDateTime dFecha_Cierre = 0;
    QString sMoneda_Conversion;
    QString sString_Carteras;
    QString sString_Empresas;
    QString sArchivo_Excel;  // the workbook of "Todos los informes"

    void Chk_CarterasClick();
    bool valida_datos();
    // The calculation; false when refused or undone.
    bool BTN_CalculoClick();
    // One sheet: alone through the export action, or into sArchivo_Excel while all are written.
    void exportSheet(QPushButton* button, const QString& title, reports::ExportQuery (*query)(const CreditRun&),
                     bool intoWorkbook);
    void Btn_TodosClick();

  private:
    CreditRun run() const;
};

}  // namespace limits::credit
