#pragma once
// The exchange-variation exception as the coupon table applies it: for the coupons an exception
// reaches, interest and amortisation are multiplied by the variation of an index or currency
// between two treated dates (and a bullet coupon may pay the readjustment of its capital). These
// are the routines of the valuation-exceptions unit that the coupon table and its neighbours call.
//
// Failures come back as Result false with a title and a message; the coupons already done keep
// their changes.

#include <QString>

#include "caches/ExchangeVariationCache.h"
#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/ValuationRecords.h"

namespace DM_Excepcion_Calculos {

// Coupons 1 to the bound: factor, index values and dates written into each coupon, the amounts
// varied and the coupon value summed again. Works on its own copy of the dates.
void Analiza_Excepcion_Variacion_Cambiaria(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sCodigo_Emisor,
                                           const QString& sCodigo_Instrumento, const QString& sSerie,
                                           TRegistro_Fechas Registro_Fechas, QString& Modulo_Err,
                                           QString& String_Err, bool& Result);

// The exception of the series for the coupon valid at the date; Result says whether there is one.
// Answered from the reference-data cache (loaded on first use): reload it after changing the rows.
void Verifica_Excepcion_Variacion_Cambiaria(
    const QString& sCodigo_Emisor, const QString& sCodigo_Instrumento, const QString& sSerie, double fCupon,
    TDateTime dFecha_Calculo, double& fPtje_Aplica_Reajuste, QString& sCodigo_MondInd,
    QString& s0Cod_Tratam_Inicio, QString& s1Cod_Tratam_Termino, TDateTime& dFecha_Inicio_Tratamiento,
    TDateTime& dFecha_Termino_Tratamiento, QString& sPaga_Reajuste_Capital, QString& sNo_Considera_en_Interes,
    QString& sSolo_Aplica_en_Vctos, QString& sNo_Considera_Negativos, bool& Result);

// The start date is the start treatment applied from Fecha_Desde, the end date the end treatment
// from Fecha_Hasta; then the factor between the two.
void Calcula_Variacion_Cambiaria(const QString& sCod_Moneda_Indice, const QString& sTratam_Inicio,
                                 const QString& sTratam_Termino, TRegistro_Fechas Registro_Fechas,
                                 double fPtje_Aplica_Reajuste, double& fFactor_Variacion,
                                 TDateTime& dFecha_Inicio, TDateTime& dFecha_Termino,
                                 double& fValor_Ind_Inicio, double& fValor_Ind_Termino, QString& Modulo_Err,
                                 QString& String_Err, bool& Result);

// (end value / start value - 1) x percentage / 100 + 1; the ratio counts as 1 when the end is
// before the start, unless the transaction "VARCAM" implies "FECHA_INVERSA". The message comes
// before the title here.
void Factor_Variacion(const QString& sCod_Indice, double fPtje_Aplica_Reajuste, TDateTime& dFecha_Inicio,
                      TDateTime& dFecha_Termino, TDateTime dFecha_Calculo, double& fValor_Variacion,
                      double& fValor_Ind_Inicio, double& fValor_Ind_Termino, QString& sString_Err,
                      QString& sModulo_Err, bool& Result);

}  // namespace DM_Excepcion_Calculos
