#pragma once
// Whether the accounting books are closed at a date. Database errors reach the caller.

#include <QString>

#include "core/DateTime.h"

namespace session {

// A "VIGENTE" closing of the process and company (of the portfolio, when one is given, else any of
// the company's closings without portfolio) on or after the date: true, and dFecha gets its date.
bool Busca_Cierre_Contable(const QString& sProceso, const QString& sEmpresa, const QString& sCartera,
                           TDateTime& dFecha);

}  // namespace session
