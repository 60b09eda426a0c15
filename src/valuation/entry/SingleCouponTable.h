#pragma once
// The coupon table of an instrument valued without a series descriptor: exactly one coupon built
// from the position's own data (face 100 repaid at maturity, interest from the issue rate).
// Failures come back as Result false with a title and a message.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

namespace Tabla_Mem_Desarr_TFija {

// fNominales is accepted and not used.
void Carga_Mem_Desarr_Unicos(const QString& sTipoNominales, double fNominales, double fTasaEmision,
                             TDateTime dFechaEmision, TDateTime dFechaVencimiento, TDateTime dFechaCalculo,
                             const QString& sTasa_Valor_PAR, TArray_Mem_Desarr& Array_Mem_Desarr,
                             TReg_descriptor& RegDes, const TRegFormulaPAR& sParametros_Formula,
                             QString& sModulo_Err, QString& sString_Err, bool& Result);

// The floating rate of the single coupon (its period from coupon 1's previous maturity to its
// maturity): it becomes the coupon's rate and the issue rate, and the nominal type becomes "I"
// whether or not a rate was found. Returns the lookup's success.
bool carga_tasa_flotante_unico(const TRegFormulaPAR& sParametros_Formula, TDateTime dFechaCalculo,
                               const QString& sTasa_Valor_PAR, TReg_descriptor& RegDes,
                               TArray_Mem_Desarr& Array_Mem_Desarr, double& fTasaEmision,
                               QString& sTipoNominales, QString& sModulo_Err, QString& sString_Err);

}  // namespace Tabla_Mem_Desarr_TFija
