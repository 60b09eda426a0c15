#pragma once
// The cover page of a mortgage loan: one page per row of its purchase item and appraisal (of every
// company holding that folio and item), with the dividends of its current, second-to-last and last
// coupons from the coupon table, and the footer of the company that owns the portfolio.

#include <QString>

#include "core/db/MemTable.h"
#include "reports/preview/Report.h"

namespace mortgage_loans {

struct LoanCover {
    core::MemTable T_Caratula_Mutuo{QStringLiteral("T_Caratula_Mutuo")};
    QString Label_Fecha;  // "<place>, d de mmmm de yyyy"
    QString Label_Razon_Social, Label_Credencial, Label_Direccion, Label_Ubicacion;
};

// The rows of the folio and item; the coupon-table errors of a row are told and its dividends stay
// empty. Database errors are thrown.
void readLoanCover(const QString& folio, double item, LoanCover& cover);
// "CARATULA DE MUTUOS HIPOTECARIOS": each row's labelled values on a page of its own.
reports::Report loanCoverReport(const LoanCover& cover);

}  // namespace mortgage_loans
