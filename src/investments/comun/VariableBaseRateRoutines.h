#pragma once
// The day base and periods per year of a base rate whose day base varies with the coupon period,
// for the coupon current at the record's calculation date.
//
// Implemented in VariableBaseRateRoutines.cpp.

#include <QString>
#include <functional>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

struct TRegistro_Fechas;

class VariableBaseRateRoutines {
  public:
    // The coupon table's current coupon at a date (Tabla_Mem_Desarr_TFija.Cupon_Vigente): table,
    // descriptor, date, with coupon; out coupon, title, message, success. The valuation library,
    // which owns coupon tables, sets it when its modules are created.
    using CurrentCoupon = std::function<void(const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes,
                                             TDateTime dFecha, bool bCon_Cupon, int& iCupon_Vigente,
                                             QString& Modulo_Err, QString& String_Err, bool& Result)>;

    // The definition comes from the variable-base cache. With BASE_SEGUN_ANO "S" the base is the
    // coupon year (the coupons of the current one's year, from the first's previous maturity to
    // the last's maturity); otherwise the current coupon's period moved by the definition's start
    // and end treatments, and with TASA_DEPENDE_PERIODOS "S" fPeriodos is 12 / PERIODO_PAGO.
    // fDiasBaseTasa is the whole days of that interval under TIPO_CALCULO_DIAS and sPais_Tasa.
    void Obtener_Tasa_base_Variable(const QString& sCodigoTasaBase, const TRegistro_Fechas& Registro_Fechas,
                                    const TReg_descriptor& RegDes, const TArray_Mem_Desarr& Array_Mem_Desarr,
                                    const QString& sPais_Tasa, int& fDiasBaseTasa, double& fPeriodos,
                                    QString& sModulo_error, QString& sString_error, bool& Result);

    void setCurrentCoupon(CurrentCoupon currentCoupon) { currentCoupon_ = std::move(currentCoupon); }
    // Empty until the valuation library set it.
    const CurrentCoupon& currentCoupon() const { return currentCoupon_; }

  private:
    CurrentCoupon currentCoupon_;
};
