#pragma once
// The printed mutual tables 1 to 3: each table's stored rows of a portfolio joined to their
// operations, laid out as the supervisor's table with amounts in thousands of the portfolio
// currency. Database errors reach the caller.

#include <QString>

#include "core/DateTime.h"
#include "reports/preview/Report.h"

namespace mutuals_suseso {

// What the printed mutual tables share: the portfolio's description, a landscape letter page with
// the table's title over a line and the portfolio, and the " Mes m Año y" of a closing date.
QString descripcionCartera(const QString& cartera);
reports::Report letterReport(const QString& nombre, const QString& titulo, const QString& cartera,
                             const QString& linea);
QString mesAnio(TDateTime fecha);

// "CUADRO 3" at the closing date; 'soloContable' leaves out the market and present values.
reports::Report cuadro3Report(const QString& cartera, TDateTime fechaCierre, bool soloContable);
reports::Report cuadro1Report(const QString& cartera, TDateTime fechaInicial, TDateTime fechaFinal);
reports::Report cuadro2Report(const QString& cartera, TDateTime fechaInicial, TDateTime fechaFinal);

}  // namespace mutuals_suseso
