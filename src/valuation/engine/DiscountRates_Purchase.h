#pragma once
// What the projected-rate methods share: the coupon table as it stood at the purchase date and the
// margin search that meets the purchase value on it.

#include <QString>
#include <functional>

#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

namespace Funciones_Valorizacion::detail {

// Registro_Fechas is left at the purchase date; a purchase on the calculation date copies the table.
bool tableAtPurchase(const TRegFormulaPAR& RegFormulaPAR, const TArray_Mem_Desarr& Array_Mem_Desarr,
                     const QString& sNemotecnico, const TReg_descriptor& RegDes, TRegistro_Fechas& Registro_Fechas,
                     bool bConCupon, TArray_Mem_Desarr& compra, QString& sModulo_Err, QString& sString_Err,
                     bool& Result);

// The table at purchase, then the method's own steps on it with Registro_Fechas at the purchase
// date; the calculation date comes back whatever the outcome. False when either fails.
bool atPurchase(const TRegFormulaPAR& RegFormulaPAR, const TArray_Mem_Desarr& Array_Mem_Desarr,
                const QString& sNemotecnico, const TReg_descriptor& RegDes, TRegistro_Fechas& Registro_Fechas,
                bool bConCupon, TArray_Mem_Desarr& compra, QString& sModulo_Err, QString& sString_Err,
                bool& Result, const std::function<bool()>& steps);

// The search's effective rate (fTasaCalculo) and its rate in the present-value form (fTIR_Desarr).
bool rateAtPurchase(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                    const QString& sTipo_Instrumento, TArray_Mem_Desarr& compra, const QString& sNemotecnico,
                    const TReg_descriptor& RegDes, const TRegistro_Fechas& Registro_Fechas,
                    double fNominales_Compra, bool bConCupon, double fValor_Pte_UM_Compra, const QString& sOrigen,
                    double& fTasaCalculo, double& fTIR_Desarr, QString& sModulo_Err, QString& sString_Err,
                    bool& Result);

}  // namespace Funciones_Valorizacion::detail
