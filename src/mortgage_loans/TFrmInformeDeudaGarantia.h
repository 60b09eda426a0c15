#pragma once
// "Informe Relacion Deuda Garantia": the debt/guarantee report of a closing date, for one portfolio
// or the consolidated selection, shown in the report preview.

#include "mortgage_loans/PortfolioDateWindow.h"

namespace reports {
class Report;
}

namespace mortgage_loans {

class TFrmInformeDeudaGarantia : public PortfolioDateWindow {
    Q_OBJECT
  public:
    explicit TFrmInformeDeudaGarantia(QWidget* parent = nullptr);

    // The checks, then the report of the inputs; false, after the message, when one is missing.
    bool prepareReport(reports::Report& report);
    // "Imprime": the report in the preview window.
    void print() override;
};

}  // namespace mortgage_loans
