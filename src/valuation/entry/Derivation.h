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

// The prices the position's clean-price ("OMD_P_CLEA") and dirty-price ("OMD_P_DIRT") methods
// would quote for the value held in ValorInvertidoUM. sTipo_Precio: "LIMPIO", "SUCIO" or "AMBOS".
// With both fixed types empty the methods are looked up; otherwise the fixed types stand, looked
// up again with the current Proceso_Valuacion unless that is "SINVALUAC". No method: Result true
// and no price.
void Calcula_Precio_Sucio_Limpio(const QString& sTipo_Precio, const QString& sTipo_Valuac_Fijo_CLEAN,
                                 const QString& sTipo_Valuac_Fijo_PX_DIRTY, TRegistro_Valoriza_In& Reg_Val_In,
                                 TRegistro_Valoriza_Out& Reg_Val_Out, QString& sModulo_Error,
                                 QString& sString_Error, bool& Result);

}  // namespace Valoriza_General
