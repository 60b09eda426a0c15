#pragma once
// The rate of a floating coupon: the value of its index or rate code at the fixing date its
// treatment gives, combined with the coupon's factor and converted to the series' par-rate form,
// projected when the fixing date lies ahead. Failures come back as Result false with a title and a
// message.

#include <QString>

#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

struct TRegistro_Fechas;

class FloatingRateRoutines {
  public:
    // bTasas_Cargadas: every remaining coupon of the table was filled at once.
    void Obtiene_Tasa_Flotante(TRegistro_TasFlot& Reg_TasFlot, const TReg_descriptor& Reg_Des,
                               TRegistro_Fechas& Reg_Fechas, const QString& sMetodo_Tasa_Referencia,
                               const QString& sTabla_Referencia, int iDiasBase_Descriptor,
                               const QString& sTipoInteres_Descriptor, TArray_Mem_Desarr& Array_Mem_Desarr,
                               bool& bTasas_Cargadas, double& fValorTasa, QString& sModulo_Err,
                               QString& sString_Err, bool& Result);
};
