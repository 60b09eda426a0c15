#pragma once
// Dates of a position's accrual read from its coupon table.

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"

namespace Rutinas_Informes {

// The date the current coupon accrues from: the issue date for coupon 1 (or less); otherwise the
// maturity of the coupon before the first uncut coupon from iCuponVigente on. dFecha is not read.
void Fecha_Inicio_devengamiento(TDateTime dFecha_Emision, TDateTime dFecha,
                                const TArray_Mem_Desarr& Array_Mem_Desarr, int iCuponVigente,
                                TDateTime& dInicioDevenga);

}  // namespace Rutinas_Informes
