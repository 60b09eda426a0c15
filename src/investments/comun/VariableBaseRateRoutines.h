#pragma once
// The day base and periods per year of a base rate whose day base varies with the coupon period,
// for the coupon current at the record's calculation date.

#include <QString>

#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

struct TRegistro_Fechas;

class VariableBaseRateRoutines {
  public:
    // fDiasBaseTasa is left as the caller filled it (the rate's fixed day base) where the variable
    // base does not replace it.
    void Obtener_Tasa_base_Variable(const QString& sCodigoTasaBase, const TRegistro_Fechas& Registro_Fechas,
                                    const TReg_descriptor& RegDes, const TArray_Mem_Desarr& Array_Mem_Desarr,
                                    const QString& sPais_Tasa, int& fDiasBaseTasa, double& fPeriodos,
                                    QString& sModulo_error, QString& sString_error, bool& Result);
};
