#pragma once
// Positions valued in closed form without a coupon table: repurchase agreements (on fixed or on
// variable income) and currency forwards. Failures come back as Result false with a title and a
// message.

#include <QString>

#include "core/DateTime.h"

namespace Funciones_Valorizacion {

// sTipo_Nominales selects the repo formula ("B", "I" or any other).
void Calculo_Pactos(double& fValor_Invertido_UM_Inicial, double& fValor_Invertido_MC_Inicial,
                    double fTasa_Calculo, const QString& sMoneda_Pacto, const QString& sTipo_Nominales,
                    const QString& sMoneda_Conversion, const QString& sTasa_Base_Pacto,
                    TDateTime dFecha_Calculo, TDateTime dFecha_Vencimiento_Pacto, TDateTime dFecha_Operacion,
                    double& fValor_Invertido_UM_Final, double& fValor_Invertido_MC_Final,
                    QString& sModulo_Err, QString& sString_Err, bool& Result);
void Calculo_Pactos_RV(double& fValor_Invertido_UM_Inicial, double& fValor_Invertido_MC_Inicial,
                       double fTasa_Calculo, const QString& sMoneda_Pacto, const QString& sTipo_Nominales,
                       const QString& sMoneda_Conversion, const QString& sTasa_Base_Pacto,
                       TDateTime dFecha_Calculo, TDateTime dFecha_Vencimiento_Pacto,
                       TDateTime dFecha_Operacion, double& fValor_Invertido_UM_Final,
                       double& fValor_Invertido_MC_Final, QString& sModulo_Err, QString& sString_Err,
                       bool& Result);

// The instrument is not read.
void Calculo_Forward(const QString& sInstrumento, const QString& sTipo_Valuacion, double Valor_Nocional,
                     const QString& sMoneda_Nocional, const QString& sMoneda_Contrato,
                     TDateTime dFecha_Calculo, TDateTime dFecha_Vcto, const QString& sOrigen,
                     double& fTipo_Cambio, double& fFX_POINTS, double& fTipo_Cambio_fwd,
                     double& fValor_Invertido_UM_Final, QString& sModulo_Err, QString& sString_Err,
                     bool& Result);

}  // namespace Funciones_Valorizacion
