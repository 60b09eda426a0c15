#pragma once
// The two basic values of a fixed-income position at a date: its par value (outstanding balance
// plus the interest accrued at the series' own rate) and its present value (the future flows
// discounted at a given rate, or at the rates a margin method derives). The routine that computes
// each is chosen by the kind of instrument ("S" with descriptor, any other without), the series'
// rate type and the formula's valuation basis.
//
// Values "per base" are per BASE_CONVERSION units of nominal; values "in UM" are in the position's
// unit (nominals x value per base / BASE_CONVERSION). Failures come back as Result false with a
// title and a message; out values a path does not write keep what the caller passed.
//
// Implemented in ParPresentValue.cpp (the two entries), ParPresentValue_ParWithDescriptor.cpp,
// ParPresentValue_PresentWithDescriptor.cpp and ParPresentValue_WithoutDescriptor.cpp.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"

namespace Funciones_Valorizacion {

void Valor_PAR(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
               const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
               const QString& sNemotecnico, const TReg_descriptor& RegDes, double fNominales,
               TRegistro_Fechas Registro_Fechas, bool bConCupon, const QString& sLLamado_Por,
               const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
               double& fValor_Par, double& fValor_Par_UM, double& acc_impuesto, QString& sModulo_Err,
               QString& sString_Err, bool& Result);

// fValor_Par_Corto receives the percentage of par.
void Valor_PTE(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
               const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
               const QString& sNemotecnico, const TReg_descriptor& RegDes, double fTasaCalculo,
               double fSpread, TRegistro_Fechas Registro_Fechas, double fNominales, double fValor_Par_Base,
               double fValor_Par_UM, bool bConCupon, bool bAcumula_Factor, const QString& sLLamado_Por,
               const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
               double fNominales_Compra, double fValor_Pte_UM_Compra, QString sOrigen,
               double& fValor_Presente, double& fValor_Pte_UM, double& fValor_Par_Corto, double& acc_impuesto,
               QString& sModulo_Err, QString& sString_Err, bool& Result);

// The present value in UM over the par value in UM, rounded to 4 decimals before 27/09/2021 and
// to 6 from that date on, times 100; 0 when the par value is 0.
double percentageOfPar(double fValor_Pte_UM, double fValor_Par_UM, TDateTime dFecha_Calculo);
// The decimals prices and ratios of par keep at the calculation date: 4 before 27/09/2021, then 6.
int priceDecimals(TDateTime dFecha_Calculo);

// ---- Helpers shared by the family ---------------------------------------------------------------

// Whether the series in the table has coupon iCupon; when it does not, Result false with a message naming it.
bool couponInTable(const TArray_Mem_Desarr& Array_Mem_Desarr, int iCupon, QString& sModulo_Err,
                   QString& sString_Err, bool& Result);
// The coupon current at dFecha into iCupon, which the table must hold; false with the failure otherwise.
bool currentCouponInTable(const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                          TDateTime dFecha, bool bConCupon, int& iCupon, QString& sModulo_Err,
                          QString& sString_Err, bool& Result);

// The balance coupon iCupon accrues on: the previous coupon's original balance (BASE_ORIGINAL for
// the first), times the coupon's Factor_Varcam unless sValor_Cupon_Original is "S".
double balanceBeforeCoupon(const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                           int iCupon, const QString& sValor_Cupon_Original);

// ---- Par value of a series with descriptor ----------------------------------------------------

// Floating or fixed by the descriptor's TASA_FLOTANTE. A fixed par whose formula asks for the
// interest adjustment (Ajuste_Calculo_Intereses "S") never exceeds the balance before the current
// coupon plus that coupon's interest: the date moves back a day at a time until it does not, and
// never before the issue date.
void Valor_PAR_Con_Descriptor(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                              const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
                              const QString& sNemotecnico, const TReg_descriptor& RegDes, double fNominales,
                              TRegistro_Fechas Registro_Fechas, bool bConCupon, const QString& sLLamado_Por,
                              const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
                              double& fValor_Par, double& fValor_Par_UM, double& acc_impuesto,
                              QString& sModulo_Err, QString& sString_Err, bool& Result);

// The par value at a fixed and at a floating rate take the same arguments.
using ParAtRateKind = void(const TRegFormulaPAR& RegFormulaPAR, TArray_Mem_Desarr& Array_Mem_Desarr,
                           const TReg_descriptor& RegDes, const TRegistro_Fechas& Registro_Fechas,
                           bool bConCupon, const QString& sValor_Cupon_Original,
                           const QString& sComponentes_Descuento, double& fValor_Par, QString& sModulo_Err,
                           QString& sString_Err, bool& Result);

// "FLUFUT" values the future flows, anything else the balance.
ParAtRateKind Valor_PAR_Con_Descriptor_TFija;
ParAtRateKind Valor_PAR_Con_Descriptor_TFlot;

// The flows discounted at the descriptor's TASA_EFECTIVA under TASA_VALOR_PAR.
void Valor_PAR_Con_Descriptor_TFija_FF(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                                       TDateTime dFecha_Calculo, bool bConCupon,
                                       const QString& sValor_Cupon_Original,
                                       const QString& sComponentes_Descuento, double& fValor_Par,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result);

// The balance before the current coupon accrued at TASA_EFECTIVA from the coupon's accrual start.
// A cut current coupon gives way to the next one, valued at its maturity.
void Valor_PAR_Con_Descriptor_TFija_SI(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                                       TRegistro_Fechas Registro_Fechas, bool bConCupon,
                                       const QString& sValor_Cupon_Original,
                                       const QString& sComponentes_Descuento, double& fValor_Par,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result);

// The balance before the current coupon plus the interest accrued at the coupon's (possibly
// floating) rate. Writes the current period into Registro_Fechas.
void Valor_PAR_Con_Descriptor_TFlot_SI(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                                       TRegistro_Fechas& Registro_Fechas, bool bConCupon,
                                       const QString& sValor_Cupon_Original, double& fValor_Par,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result);

// ---- Present value of a series with descriptor ------------------------------------------------

// Floating or fixed by TASA_FLOTANTE; then the value in UM and the percentage of par. "PORCENPAR"
// rebuilds the value in UM from the rounded percentage.
void Valor_PTE_Con_Descriptor(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                              const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
                              const QString& sNemotecnico, const TReg_descriptor& RegDes, double fTasaCalculo,
                              double fSpread, TRegistro_Fechas Registro_Fechas, double fNominales,
                              double fValor_Par_Base, double fValor_Par_UM, bool bConCupon,
                              bool bAcumula_Factor, const QString& sLLamado_Por,
                              const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
                              double fNominales_Compra, double fValor_Pte_UM_Compra, QString sOrigen,
                              double& fValor_Presente, double& fValor_Pte_UM, double& fValor_Par_Corto,
                              double& acc_impuesto, QString& sModulo_Err, QString& sString_Err, bool& Result);

// The flows discounted at the rate, or at each coupon's discount rate when the formula has margin
// parameters (not for the rate search). On the maturity date, the last coupon's amount.
void Valor_PTE_Con_Descriptor_TFija(const TRegFormulaTIR& RegFormulaTIR, const QString& sTipo_Instrumento,
                                    TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                                    const TReg_descriptor& RegDes, double fTasaCalculo, double fSpread,
                                    TRegistro_Fechas Registro_Fechas, double fNominales_Compra,
                                    double fValor_Pte_UM_Compra, bool bConCupon, bool bAcumula_Factor,
                                    const QString& sLLamado_Por, const QString& sValor_Cupon_Original,
                                    const QString& sComponentes_Descuento, QString sOrigen,
                                    double& fValor_Presente, QString& sModulo_Err, QString& sString_Err,
                                    bool& Result);

// The present value of a floating series and of its flows alone take the same arguments.
using FloatingPresentValue = void(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                                  const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
                                  const QString& sNemotecnico, const TReg_descriptor& RegDes,
                                  double fTasaCalculo, double fSpread, TRegistro_Fechas Registro_Fechas,
                                  double fNominales_Compra, double fValor_Pte_UM_Compra, bool bConCupon,
                                  bool bAcumula_Factor, const QString& sLLamado_Por,
                                  const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
                                  QString sOrigen, double& fValor_Presente, QString& sModulo_Err,
                                  QString& sString_Err, bool& Result);

// "SALINSOL" gives the floating par on the balance; anything else the flows discounted.
FloatingPresentValue Valor_PTE_Con_Descriptor_TFlot;

// The flows discounted at the rate, or at the coupons' discount rates of the margin method or of
// the formula's basic-rate method ("PROYSIMPLE", "FUTUROIMP", which also compounds the factors).
FloatingPresentValue Valor_PTE_Con_Descriptor_TFlot_FF;

// ---- Instruments without descriptor -----------------------------------------------------------

// fTasa is the issue rate and sTasaBase the par rate code. "TASFLOT" with accumulation values day
// by day; without it the rate is the first coupon's Valor_Tasa. Only the value in UM is written.
void Valor_PAR_Sin_Descriptor(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                              double fNominales, double fTasa, TArray_Mem_Desarr& Array_Mem_Desarr,
                              const TRegistro_Fechas& Registro_Fechas, const QString& sTasaBase,
                              const TReg_descriptor& RegDes, const QString& sLLamado_Por,
                              const QString& sValor_Cupon_Original, const QString& sComponentes_Descuento,
                              double& fValor_Par_UM, double& acc_impuesto, QString& sModulo_Err,
                              QString& sString_Err, bool& Result);

// fTasa is the given rate and sTasaBase the present-value rate code. Margin parameters (outside the
// rate search) discount at the coupons' own rates; "TASFLOT" with accumulation values day by day,
// without it the rate is the first coupon's Tasa_Flujo. Only the value in UM is written.
void Valor_PTE_Sin_Descriptor(const TRegFormulaTIR& RegFormulaTIR, double fNominales, double fTasa,
                              double fSpread, TArray_Mem_Desarr& Array_Mem_Desarr,
                              const QString& sNemotecnico, TRegistro_Fechas Registro_Fechas,
                              const QString& sTasaBase, const TReg_descriptor& RegDes, bool bConCupon,
                              const QString& sLLamado_Por, const QString& sValor_Cupon_Original,
                              const QString& sComponentes_Descuento, QString sOrigen, double& fValor_Pte_UM,
                              double& acc_impuesto, QString& sModulo_Err, QString& sString_Err, bool& Result);

// The flows discounted at fTasa under sTasaBase, coupon of the date included.
void Valor_Sin_Descriptor_TasaFija_FF(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                                      double fTasa, TDateTime dFecha_Calculo, const QString& sTasaBase,
                                      const QString& sValor_Cupon_Original,
                                      const QString& sComponentes_Descuento, double& fValor,
                                      QString& sModulo_Err, QString& sString_Err, bool& Result);

// The balance before the current coupon accrued at fTasa under sTasaBase since the previous
// maturity (the issue date for the first coupon). In final nominals (TIPO_NOMINALES "F") the first
// coupon's balance is what it pays discounted by its interest, so the value at maturity is the
// nominal.
void Valor_Sin_Descriptor_TasaFija_SI(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                                      double fTasa, const TRegistro_Fechas& Registro_Fechas,
                                      const QString& sTasaBase, const QString& sValor_Cupon_Original,
                                      double& fValor, QString& sModulo_Err, QString& sString_Err,
                                      bool& Result);

// The accumulated day-by-day value in UM with the par formula's rate, treatment and spread;
// sTasa_Base_Spread is the rate code the spread is quoted in.
void Valor_Par_Sin_Descriptor_TasaFlotante(const TRegFormulaPAR& RegFormulaPAR,
                                           const QString& sTasa_Base_Spread, double fNominales,
                                           const TRegistro_Fechas& Registro_Fechas,
                                           const TReg_descriptor& RegDes, const QString& sLLamado_Por,
                                           double& fValor_Par_UM, double& acc_impuesto, QString& sModulo_Err,
                                           QString& sString_Err, bool& Result);

// The same with the present-value formula's fields.
void Valor_Pte_Sin_Descriptor_TasaFlotante(const TRegFormulaTIR& RegFormulaTIR,
                                           const QString& sTasa_Base_Spread, double fNominales,
                                           const TRegistro_Fechas& Registro_Fechas,
                                           const TReg_descriptor& RegDes, const QString& sLLamado_Por,
                                           double& fValor_Pte_UM, double& acc_impuesto, QString& sModulo_Err,
                                           QString& sString_Err, bool& Result);

}  // namespace Funciones_Valorizacion
