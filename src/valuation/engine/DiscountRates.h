#pragma once
// The discount rate of each coupon, written into its Tasa_de_Descuento: by the margin method of a
// present-value formula, by the simple projection of the basic rate, or by implied futures.
// Failures come back as Result false with a title and a message.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

namespace Funciones_Valorizacion {

// Registro_Fechas is the caller's own copy: the routine may move its Fecha_Calculo and writes the
// period dates. fValor_Pte_UM_Compra is not read.
void Calcula_Tasa_Descuento(const TRegParamMargen& RegParamMargen, const QString& sTipo_Instrumento,
                            TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                            const TReg_descriptor& RegDes, TRegistro_Fechas& Registro_Fechas,
                            double fNominales_Compra, bool bConCupon, double fValor_Pte_UM_Compra,
                            double dTasa_Compra, double fSpread, QString& sOrigen, QString& sTipo_Valuac,
                            QString& sModulo_Err, QString& sString_Err, bool& Result);

void Calcula_Tasa_Descuento_ProySimple(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                                       const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
                                       const QString& sNemotecnico, const TReg_descriptor& RegDes,
                                       TRegistro_Fechas& Registro_Fechas, double fNominales_Compra,
                                       bool bConCupon, double fValor_Pte_UM_Compra, QString& sOrigen,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result);

void Calcula_Tasa_Descuento_Futuro_Imp(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                                       const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
                                       const QString& sNemotecnico, const TReg_descriptor& RegDes,
                                       TRegistro_Fechas& Registro_Fechas, double fNominales_Compra,
                                       bool bConCupon, double fValor_Pte_UM_Compra, QString& sOrigen,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result);

}  // namespace Funciones_Valorizacion
