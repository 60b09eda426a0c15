#pragma once
// The derivation of a position's missing quantities (nominal amount, rate, amount invested,
// percentage of par, clean and dirty prices) through nested valuations. The entry hands the
// records here when Re_Llamado asks for it; the routine sets Re_Llamado to "NO" when nothing was
// to be derived.

#include <QString>

#include "records/ValuationRecords.h"

namespace Valoriza_General {

void Valorizacion(TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out, QString& Modulo_Err,
                  QString& String_Err, bool& Result);

}  // namespace Valoriza_General
