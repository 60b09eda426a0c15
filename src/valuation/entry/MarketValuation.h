#pragma once
// The market valuations the entry hands its kinds "VAL" and "TIR_VALUACION" to, once the position's
// descriptor and coupon table are loaded: the value by the position's valuation method, and the
// rate that reproduces the value already held in the output record.

#include <QString>

#include "records/ValuationRecords.h"

namespace Valoriza_General {

void Valuacion(TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out, QString& Modulo_Err,
               QString& String_Err, bool& Result);
void TIR_Valuacion(TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out,
                   QString& Modulo_Err, QString& String_Err, bool& Result);

}  // namespace Valoriza_General
