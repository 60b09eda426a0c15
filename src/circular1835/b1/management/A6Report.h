#pragma once
// "Cuadro A-6 Inversión en Mutuos Hipotecarios": every mortgage-loan holding of the valuation
// results at the closing date of the B1 management view, with the figures computed per loan (loan
// code, par value, coupons due and paid, provision, unpaid dividends, net value, re-appraisal, roll
// and district, credit type). A company carrying the implication "VISTAS" keeps the rows in
// YQ_GESTION_B1 for its views.

#include "circular1835/b1/management/B1Management.h"
#include "core/db/MemTable.h"
#include "reports/preview/Report.h"

namespace circular1835 {

struct A6Result {
    core::MemTable rows{QStringLiteral("Qry_A6")};  // the report's rows, every calculated field filled
    bool vistas = false;                             // the rows were stored in YQ_GESTION_B1
    core::MemTable excel;                            // the preview's data: read back when stored, else the rows
};

// Gathers the appraisal currencies of the run, reads and computes the rows and, with "VISTAS",
// replaces the company's rows of the date in YQ_GESTION_B1, all in one transaction. A failed write
// is told ("Error al Insertar Registro en Tabla YQ_GESTION_B1 ", then the database's error), rolled
// back, and gives false. Missing equivalences and coupon-table failures are told and leave the row
// with what was computed.
bool runA6(const B1ManagementSelection& s, A6Result& result);

reports::Report a6Report(const B1ManagementSelection& s, const core::MemTable& rows);

// The loan code of a mortgage loan: "MH", the issuer's code (4 characters), the company's code,
// the term in months (3 digits), the issue rate's integer part (2) and four decimals, the issue
// month and year, and "G" with a grace period, else a blank.
QString mortgageLoanCode(const QString& emisorEquiv, const QString& empresaEquiv, double nroCupones,
                         double periodoPago, double tasaEmision, TDateTime fechaEmision, double periodoGracia);

}  // namespace circular1835
