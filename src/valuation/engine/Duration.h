#pragma once
// The Macaulay duration in years, the modified duration and the convexity of a fixed-income
// position at a market rate. A fixed duration defined for the instrument at the date wins over the
// calculation (and leaves the other two outputs alone). Load failures come back as Result false
// with a title and a message; arithmetic without an answer gives three zeros and success.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

namespace Funciones_Valorizacion {

// The descriptor and coupon table are Reg_Val_Out's when Reg_Val_In says they are loaded ("SI"),
// otherwise loaded from the current definitions for this call only.
void Calculo_Duration(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                      const QString& sNemotecnico, const QString& sTipo_Instrumento, TDateTime dFecha_Emision,
                      TDateTime dFecha_Vencimiento, TDateTime dFecha_Calculo, double fNominales,
                      double fTasa_Mercado, double fTasa_Emision, const QString& sMoneda_Instrumento,
                      TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out, double& fDuration,
                      double& fDuracion_Modificada, double& fConvexidad, QString& sModulo_Err,
                      QString& sString_Err, bool& Result);

// The same with the caller's descriptor and coupon table (used as given when Reg_Val_In says they
// are loaded), or the definitions valid at the calculation date. Nothing the caller passes is
// changed.
void Calculo_Duration_Vig(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                          const QString& sNemotecnico, const QString& sTipo_Instrumento, TDateTime dFecha_Emision,
                          TDateTime dFecha_Vencimiento, TDateTime dFecha_Calculo, double fNominales,
                          double fTasa_Mercado, double fTasa_Emision, const QString& sMoneda_Instrumento,
                          const TRegistro_Valoriza_In& Reg_Val_In, const TArray_Mem_Desarr& Array_Mem_Desarr,
                          const TReg_descriptor& RegDes, double& fDuration, double& fDuracion_Modificada,
                          double& fConvexidad, QString& sModulo_Err, QString& sString_Err, bool& Result);

}  // namespace Funciones_Valorizacion
