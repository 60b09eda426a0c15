#include "mortgage_loans/TFrmInformeDeudaGarantia.h"

#include <QLineEdit>

#include "core/db/DbError.h"
#include "mortgage_loans/DebtGuaranteeReport.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"

namespace mortgage_loans {

TFrmInformeDeudaGarantia::TFrmInformeDeudaGarantia(QWidget* parent)
    : PortfolioDateWindow(QStringLiteral("Informe Relacion Deuda Garantia"), QStringLiteral("FrmInformeDeudaGarantia"),
                          parent) {}

bool TFrmInformeDeudaGarantia::prepareReport(reports::Report& report) {
    TDateTime fecha = 0;
    if (!readInputs(fecha)) return false;
    try {
        report = debtGuaranteeReport(readDebtGuarantee(fecha, consolida(), cartera()), fecha, Fecha_Proceso->text());
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

void TFrmInformeDeudaGarantia::print() {
    reports::Report report;
    if (!prepareReport(report)) return;
    TFrmRPreview preview(this);
    preview.ShowReport(report);
}

}  // namespace mortgage_loans
