#pragma once
// The Macaulay duration in years, the modified duration and the convexity of a fixed-income
// position at a market rate. Failures come back as Result false with a title and a message.

#include <QString>

#include "core/DateTime.h"
#include "records/ValuationRecords.h"

namespace Funciones_Valorizacion {

void Calculo_Duration(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                      const QString& sNemotecnico, const QString& sTipo_Instrumento, TDateTime dFecha_Emision,
                      TDateTime dFecha_Vencimiento, TDateTime dFecha_Calculo, double fNominales,
                      double fTasa_Mercado, double fTasa_Emision, const QString& sMoneda_Instrumento,
                      TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out, double& fDuration,
                      double& fDuracion_Modificada, double& fConvexidad, QString& sModulo_Err,
                      QString& sString_Err, bool& Result);

}  // namespace Funciones_Valorizacion
