#pragma once
// The dates of a loaded coupon table: each coupon's maturity and previous maturity, the date its
// exchange value is read (moved by the series' effective-payment rule), its day base and, for a
// security bought with coupons detached, the cut-coupon mark; and the coupon current at a date.
//
// Failures come back through the trailing title, message and flag; nothing is raised. A failure
// leaves the coupons already processed with their new dates.
//
// Implemented in CouponMaturities.cpp (maturity dates) and CouponMaturities_Current.cpp.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

struct TRegistro_Fechas;
struct EffectivePaymentDayRule;

class CouponMaturityRoutines {
  public:
    // Coupons 1 to the table's lastCoupon from the current definitions: maturities
    // stepped from the issue date by the descriptor's maturity type ("VA" loads the ticker's
    // variable dates, "V" keeps the table's own), exchange dates, previous maturities, cut coupons
    // from the purchase date and day bases. Registro_Fechas.Fecha_Calculo dates the rule look-ups.
    // A table shorter than the bound is grown.
    void Actualiza_Fechas_Vencimiento(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                                      TDateTime dFecha_Compra, const TReg_descriptor& RegDes,
                                      TDateTime dFecha_Emision, const TRegistro_Fechas& Registro_Fechas,
                                      QString& Modulo_Err, QString& String_Err, bool& Result);
    // The same from the definitions valid at dFecha_Vig, for coupons 1 to NRO_CUPONES: types other
    // than "UD", "SD" and "CD" load the ticker's variable dates of that version, and every coupon
    // after the purchase date uses up one cut coupon whatever its value.
    void Actualiza_Fechas_Vencimiento_Vig(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                                          TDateTime dFecha_Vig, TDateTime dFecha_Compra,
                                          const TReg_descriptor& RegDes, TDateTime dFecha_Emision,
                                          const TRegistro_Fechas& Registro_Fechas, QString& Modulo_Err,
                                          QString& String_Err, bool& Result);

    // The first uncut coupon maturing on or after dFecha (the bound plus one when none does).
    // Without bCon_Cupon a coupon maturing on the date counts as paid, except the last one. A date
    // after the last coupon's maturity fails with coupon 1.
    void Cupon_Vigente(const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                       TDateTime dFecha, bool bCon_Cupon, int& iCupon_Vigente, QString& Modulo_Err,
                       QString& String_Err, bool& Result);

  private:
    enum class Variant { Current, Dated };
    void updateMaturities(Variant variant, TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                          TDateTime dFecha_Vig, TDateTime dFecha_Compra, const TReg_descriptor& RegDes,
                          TDateTime dFecha_Emision, const TRegistro_Fechas& Registro_Fechas,
                          QString& Modulo_Err, QString& String_Err, bool& Result);
};

namespace coupon_maturities {

// The maturity moved by an effective-payment rule: a positive quantity of days, months or years
// (business days of the country for "DIA" with Habiles "S"), back when Antes_Despues is "A"; then,
// with Habiles "S", off the weekends and the country's holidays in the same direction.
TDateTime effectivePaymentDate(TDateTime maturity, const EffectivePaymentDayRule& rule, const QString& sPais);

}  // namespace coupon_maturities
