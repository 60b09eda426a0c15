#pragma once
// Rates turned into values: the remaining flows of a coupon table discounted at a rate, and the
// interest of one period at a possibly floating rate, split where the rate's value expires and
// where the series' discount limit applies. Every par or present value on future flows ends in
// Descuento_Flujos_Futuros.
//
// Failures come back as Result false with a title and a message; out values are then as far as
// they were computed and callers treat them as invalid.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

namespace Funciones_Valorizacion {

// sComponentes_Descuento names the amortisation components ("AMORTIZACION" or "AMORTIZ_TIRK").
bool isAmortisationComponents(const QString& sComponentes_Descuento);

// The amount a coupon contributes: its amortisation under the amortisation components, else the
// whole coupon; the original (unadjusted) amount when sValor_Cupon_Original is "S".
double couponFlow(const TRegArrayMemDesarr& coupon, const QString& sComponentes_Descuento,
                  const QString& sValor_Cupon_Original);

// The flows from the coupon current at dFecha_Calculo to the last one (or the current one alone
// with bSolo_Cupon_Vigente) discounted at fTasaCalculo plus each coupon's own discount rate, under
// the definition of sTasaBase; fValor_Actual is per BASE_CONVERSION. Each discounted coupon gets
// its Factor_Descuento (flow / factor). sComponentes_Descuento "AMORTIZACION" or "AMORTIZ_TIRK"
// discounts amortisations only ("AMORTIZ_TIRK" also fills
// DM_Global_Var().Array_Mem_Amortizacion_Actual_Cost); sValor_Cupon_Original "S" takes the
// original amounts.
void Descuento_Flujos_Futuros(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                              double fTasaCalculo, TDateTime dFecha_Calculo, const QString& sTasaBase,
                              bool bConCupon, bool bAcumula_Factor, bool bSolo_Cupon_Vigente,
                              const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
                              double& fValor_Actual, QString& sModulo_Err, QString& sString_Err,
                              bool& Result);

// The sum of (factor - 1) over the sub-periods of [dFecha_Desde, dFecha_Hasta]: a floating rate is
// read again where its value expires (every iVigenciaValor days), and the series' discount limit
// may replace the rate inside the period. sTasa_Real_Estimado carries the estimated/real mark
// from sub-period to sub-period.
void Calcula_Interes(TDateTime dFecha_Desde, TDateTime dFecha_Hasta, TReg_descriptor& RegDes,
                     TRegistro_TasFlot& Reg_TasFlot, TRegistro_Fechas& Registro_Fechas,
                     TArray_Mem_Desarr& Array_Mem_Desarr, bool bTasa_Flotante, const QString& sCodigo_Tasa,
                     double fValorTasa, int iDiasBase, const QString& sTipoInteres, int iBaseMensual,
                     double fBase_Porcentual, const QString& sTipoCalculoDias, const QString& sPais_Tasa,
                     int iVigenciaValor, bool bDesagio, const QString& sMetodo_Tasa_Referencia,
                     const QString& sNombreTablaReferencia, QString& sTasa_Real_Estimado, double& Interes,
                     QString& sModulo_Err, QString& sString_Err, bool& Result);

}  // namespace Funciones_Valorizacion
