#pragma once
// The outstanding balance of a nominal at a date from its coupon table, and the readjustments of
// an amount: by the series' exchange-variation exception, by indexation between two dates and the
// full readjustment with the exchange difference. Failures come back as Result false with a title
// and a message; nothing is raised.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

namespace Rutinas_Informes {

// What a single coupon in final nominals owes before it pays: the amount it pays at maturity
// discounted by the coupon's interest (a percentage over its life); the amount itself when
// 1 + interest / 100 is 0.
double finalNominalBalance(double fValor_Final, double fInteres);

// The balance as loaded (table balances are per BASE_CONVERSION of nominal), before and after the
// non-indexed readjustment.
void Saldo_Insoluto(const QString& sTipo_Instrumento, const TReg_descriptor& RegDes, TDateTime dFecha_Emision,
                    TDateTime dFecha_Saldo, TDateTime dFecha_Compra, double fValor_Nominal,
                    TArray_Mem_Desarr& Array_Mem_Desarr, bool bCon_Cupon,
                    double& fSaldo_Insoluto_Sin_Reajuste, double& fSaldo_Insoluto, QString& sModulo_Err,
                    QString& sString_Err, bool& Result);
// The balance without the interest capitalised into it.
void Saldo_Insoluto_Sin_Capitalizacion(const QString& sNo_Usado, const TReg_descriptor& RegDes,
                                       TDateTime dFecha_Emision, TDateTime dFecha_Saldo,
                                       double fValor_Nominal, TArray_Mem_Desarr& Array_Mem_Desarr,
                                       bool bCon_Cupon,
                                       double& fSaldo_Insoluto_Sin_Capitalizacion_Sin_Reajuste,
                                       double& fSaldo_Insoluto_Sin_Capitalizacion, QString& sModulo_Err,
                                       QString& sString_Err, bool& Result);
// The balance as seen at the purchase date, with the capitalised interest between purchase and
// calculation not yet repaid.
void Saldo_Insoluto_Segun_Compra(const QString& sTipo_Instrumento, const TReg_descriptor& RegDes,
                                 TDateTime dFecha_Emision, TDateTime dFecha_Saldo, TDateTime dFecha_Compra,
                                 double fValor_Nominal, TArray_Mem_Desarr& Array_Mem_Desarr, bool bCon_Cupon,
                                 double& fSaldo_Insoluto_SinRea, double& fSaldo_Insoluto,
                                 double& fCapt_Acum_Cpa_y_Calc_NAmt, QString& sModulo_Err,
                                 QString& sString_Err, bool& Result);

// The amount times the exchange-variation factor of the exception in force for the coupon; the
// amount unchanged (factor 1) when the series has none. The record's Fecha_Desde and Fecha_Hasta
// receive the exception's dates.
void Reajuste_No_Indexado(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                          TDateTime dFecha_Calculo, TRegistro_Fechas& Registro_Fechas, int iCupon_Vigente,
                          double fValor_a_Reajustar, double& fFactor_Reajuste, double& fReajuste,
                          double& fValor_Reajustado, QString& sModulo_Err, QString& sString_Err,
                          bool& Result);
// The amount of one unit in another at the to date, and its change since the from date.
void Reajuste_Indexado(const QString& sMoneda_Original, const QString& sMoneda_Conversion,
                       const QString& sTipo_Paridad, TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                       double fValor_Original_UM, double& fValor_Reajustado_MC, double& fReajuste,
                       QString& sModulo_Err, QString& sString_Err, bool& Result);
// Exception, indexation and exchange difference of an amount between two dates, in the conversion
// currency; a negative amount gives the same figures with the sign turned. sCod_Indice is never set.
void Reajuste_Valor(const QString& sInstrumento, const QString& sMoneda_Instrumento,
                    const QString& sMoneda_Conver, TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                    double fValor_Original_UM, TDateTime dFecha_Compra, TDateTime dFecha_Emision,
                    const TReg_descriptor& RegDes, bool bConCupon, TArray_Mem_Desarr& Array_Mem_Desarr,
                    QString& sCod_Indice, double& fReajuste_Indexado, double& fReajuste_No_Indexado_UM,
                    double& fReajuste_No_Indexado, double& fValor_Reajustado_MC,
                    double& fDiferencia_tipo_cambio, QString& sModulo_Err, QString& sString_Err,
                    bool& Result);

}  // namespace Rutinas_Informes

// The engine's own routines call the balance unqualified.
namespace Funciones_Valorizacion {
using Rutinas_Informes::Saldo_Insoluto;
}  // namespace Funciones_Valorizacion
