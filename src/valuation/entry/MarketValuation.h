#pragma once
// The market valuations the entry hands its kinds "VAL" and "TIR_VALUACION" to, once the position's
// descriptor and coupon table are loaded: the value by the position's valuation method, and the
// rate that reproduces the value already held in the output record. Failures come back as Result
// false with a title and a message; the methods call the entry again for their par and present
// values and rates.

#include <QString>

#include "core/DateTime.h"
#include "records/ValuationRecords.h"

namespace Valoriza_General {

void Valuacion(TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out, QString& Modulo_Err,
               QString& String_Err, bool& Result);
void TIR_Valuacion(TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out,
                   QString& Modulo_Err, QString& String_Err, bool& Result);

// The dirty value of the output record without the interest accrued since the last maturity and
// its readjustments, in both currencies.
void Limpia_Valor_Interes(TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out,
                          QString& Modulo_Err, QString& String_Err, bool& Result);

// The purchase rate of the period after coupon iCupon_Vigente, recalculated from the stored rate
// of that coupon (filling earlier missing coupons first) and stored when sGraba_Tasa says so. The
// records are read only: the routine works on copies.
void Recalculo_tasa_cupon(const TRegistro_Valoriza_In& Reg_Val_In, const TRegistro_Valoriza_Out& Reg_Val_Out,
                          const TRegistro_Fechas& Registro_Fechas, const TRegFormulaPAR& Reg_Formula_PAR,
                          const TRegFormulaTIR& Reg_Formula_TIR, const QString& sOrigen, int iCupon_Vigente,
                          TDateTime dFecha_Recalculo, bool sGraba_Tasa, double& fTasa_cupon,
                          QString& sModulo_Err, QString& sString_Err, bool& bResultado);

}  // namespace Valoriza_General
