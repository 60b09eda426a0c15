#pragma once
// The investment motive in force for a ticker held in a portfolio at a closing date.

#include <QString>

#include "core/DateTime.h"

namespace Rutinas_Informes {

// The motive code of the ticker's items in the portfolio whose motive starts on the latest start
// date in force at dFecha_Cierre among all the ticker's items there (annulled operations left
// out); among several, the one of the highest internal folio read as a number. Empty when none
// is found or the code is NULL. Database errors reach the caller.
QString Busca_Motivo_Inv_RV(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                            const QString& sNemotecnico, TDateTime dFecha_Cierre);

}  // namespace Rutinas_Informes
