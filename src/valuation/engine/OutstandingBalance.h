#pragma once
// The outstanding balance of a nominal at a date from its coupon table. Failures come back as
// Result false with a title and a message.

#include <QString>

#include "core/DateTime.h"
#include "records/SeriesDescriptor.h"
#include "records/CouponTableRecord.h"

namespace Funciones_Valorizacion {

void Saldo_Insoluto(const QString& sTipo_Instrumento, const TReg_descriptor& RegDes, TDateTime dFecha_Emision,
                    TDateTime dFecha_Saldo, TDateTime dFecha_Compra, double fValor_Nominal,
                    TArray_Mem_Desarr& Array_Mem_Desarr, bool bCon_Cupon, double& fSaldo_Insoluto_Sin_Reajuste,
                    double& fSaldo_Insoluto, QString& sModulo_Err, QString& sString_Err, bool& Result);

}  // namespace Funciones_Valorizacion
