#pragma once
// The day base and periods per year of a base rate whose day base varies with the coupon period,
// for the coupon current at the record's calculation date.
//
// Implemented in VariableBaseRateRoutines.cpp.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

struct TRegistro_Fechas;

class VariableBaseRateRoutines {
  public:
    // The definition comes from the variable-base cache. With BASE_SEGUN_ANO "S" the base is the
    // coupon year (the coupons of the current one's year, from the first's previous maturity to
    // the last's maturity); otherwise the current coupon's period moved by the definition's start
    // and end treatments, and with TASA_DEPENDE_PERIODOS "S" fPeriodos is 12 / PERIODO_PAGO.
    // fDiasBaseTasa is the whole days of that interval under TIPO_CALCULO_DIAS and sPais_Tasa.
    void Obtener_Tasa_base_Variable(const QString& sCodigoTasaBase, const TRegistro_Fechas& Registro_Fechas,
                                    const TReg_descriptor& RegDes, const TArray_Mem_Desarr& Array_Mem_Desarr,
                                    const QString& sPais_Tasa, int& fDiasBaseTasa, double& fPeriodos,
                                    QString& sModulo_error, QString& sString_error, bool& Result);
};
