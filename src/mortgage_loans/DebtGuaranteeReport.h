#pragma once
// The debt/guarantee report: for a closing date and a portfolio (or the consolidated selection),
// one line per mortgage loan held with an appraisal in force, its outstanding debt as a percentage
// of the appraised guarantee, grouped by portfolio and commune with counts, sums and the shares of
// apartments and houses.

#include <QString>
#include <vector>

#include "core/DateTime.h"
#include "reports/preview/Report.h"

namespace mortgage_loans {

struct DebtGuaranteeLine {
    QString empresa, cartera, folio, emisor, instrumento, serie, nemotecnico, tipoInstrum, monedaInstrum, monedaTas;
    QString comuna;        // the commune's name; empty when the division is unknown
    QString tipoVivienda;  // the dwelling type's description
    double item = 0, tasaEmision = 0, valorNominal = 0, plazoAlVcto = 0, tasacion1 = 0;
    TDateTime fechaEmision = 0, fechaVcto = 0, fechaOperacion = 0, fechaDesde = 0;
    double valorNominalMC = 0;  // the credit in pesos at the purchase date
    double deudaGarantia = 0;   // outstanding debt / guarantee, percent
};

// The loans of the date: of the portfolio code (any company holding it), or, consolidated, of the
// company and portfolio pairs chosen under the run id. Each line's pesos and ratio are computed.
std::vector<DebtGuaranteeLine> readDebtGuarantee(TDateTime fechaProceso, bool consolida, const QString& cartera);
// The ratio of one line: the debt (nominal times the balance per 100 outstanding at the date, before
// the running coupon is paid) over the appraisal converted into the loan's unit at the appraisal's
// start; 0 without a guarantee.
void computeLine(DebtGuaranteeLine& line, TDateTime fechaProceso);
// The report of the lines; dateText is the date as the user typed it, for the title.
reports::Report debtGuaranteeReport(const std::vector<DebtGuaranteeLine>& lines, TDateTime fechaProceso,
                                    const QString& dateText);

}  // namespace mortgage_loans
