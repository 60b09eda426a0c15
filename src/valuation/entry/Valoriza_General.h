#pragma once
// The one entry every process calls to value a position at a date, and the loaders of a
// position's descriptor and coupon table that other processes also call directly.
//
// The output record is kept by the caller between calls: its descriptor and coupon table are
// reused while the input's Descriptor_Cargado / Tabla_Desarr_Cargada say "SI". Failures come back
// as Result false with String_Err (message) and Modulo_Err (title). Valoriza_Registro raises
// nothing: a database error or a rate conversion without answer becomes such a failure too. The
// loaders called on their own let database errors through as core::DbError.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

namespace Valoriza_General {

void Valoriza_Registro(TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out,
                       QString& Modulo_Err, QString& String_Err, bool& Result);

void Carga_RegDes(const QString& sTipo_Instrumento, const QString& sNemotecnico, const QString& sEmisor,
                  const QString& sInstrumento, const QString& sSerie, const QString& sUnidadMonetaria,
                  double fTasaEmision, TReg_descriptor& RegDes, QString& sModulo_Err, QString& sString_Err,
                  bool& Result);
void Carga_RegDes_Vig(const QString& sTipo_Instrumento, const QString& sNemotecnico, const QString& sEmisor,
                      const QString& sInstrumento, const QString& sSerie, TDateTime dFecha_Vig,
                      const QString& sUnidadMonetaria, double fTasaEmision, TReg_descriptor& RegDes,
                      QString& sModulo_Err, QString& sString_Err, bool& Result);

void Carga_TabDesarr(const QString& sTipo_Instrumento, const QString& sEmisor, const QString& sInstrumento,
                     const QString& sSerie, const QString& sNemotecnico, const QString& sTipoNominales,
                     double fNominales, double fTasaEmision, TDateTime dFechaEmision,
                     TDateTime& dFechaVencimiento, TDateTime dFechaCalculo, const QString& sTasa_Valor_PAR,
                     bool bConCupon, TArray_Mem_Desarr& Array_Mem_Desarr, TReg_descriptor& RegDes,
                     TRegistro_Fechas& Registro_Fechas, QString& sMetodo_Sin_Tasa_Referencia,
                     const TRegFormulaPAR& sParametros_Formula, QString& sModulo_Err, QString& sString_Err,
                     bool& Result);
void Carga_TabDesarr_Vig(const QString& sTipo_Instrumento, const QString& sEmisor,
                         const QString& sInstrumento, const QString& sSerie, TDateTime dFecha_Vig,
                         const QString& sNemotecnico, const QString& sTipoNominales, double fNominales,
                         double fTasaEmision, TDateTime dFechaEmision, TDateTime& dFechaVencimiento,
                         TDateTime dFechaCalculo, const QString& sTasa_Valor_PAR, bool bConCupon,
                         TArray_Mem_Desarr& Array_Mem_Desarr, TReg_descriptor& RegDes,
                         TRegistro_Fechas& Registro_Fechas, QString& sMetodo_Sin_Tasa_Referencia,
                         const TRegFormulaPAR& sParametros_Formula, QString& sModulo_Err,
                         QString& sString_Err, bool& Result);

// Moves the purchase and calculation dates forward to the formulas' accrual date.
void Cambio_fecha_Devengamiento(TRegistro_Valoriza_In& Reg_Val_In, const TRegFormulaPAR& Reg_Formula_PAR,
                                const TRegFormulaTIR& Reg_Formula_TIR, TRegistro_Fechas& Reg_Fechas,
                                QString& Modulo_Err, QString& String_Err, bool& Result);

void ValorizaBonoReco(const QString& sNemotecnico, TDateTime dFechaCalculo, const QString& sTipo_Calculo,
                      double& fNominales, double& fTasaCalculo, double& fPrecio, double& fValorInversion,
                      double& fValor_PAR_UM, double& fValor_Par, double& fValor_Final, QString& Modulo_Err,
                      QString& String_Err, bool& Result);

}  // namespace Valoriza_General
