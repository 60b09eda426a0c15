#pragma once
// The motives of an operation at a day: the investment motive of its items and the operation
// motive. Database errors reach the caller.

#include <QString>

#include "core/DateTime.h"

namespace session {

// Cod_Motivo of YQ_TRA_OMD_MOTIVO with the latest Fecha_Desde in force at the day, narrowed by
// portfolio and item when given; empty when none.
QString Busca_Motivo(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                     const QString& sFolio, double fItem_Omd, TDateTime dFecha);
// The operation motive of YQ_TRA_OMD_MOTIVO_OMD (narrowed by item when given), else the Motivo of
// the operation header; empty when neither. Those rows carry no portfolio or validity to narrow by.
QString Busca_Motivo_OMD(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                         const QString& sFolio, double fItem_Omd, TDateTime dFecha);

}  // namespace session
