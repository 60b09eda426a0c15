// Replaced when the routine is built.

#include "investments/comun/NotYetAvailable.h"
#include "valuation/entry/SingleCouponTable.h"

namespace Tabla_Mem_Desarr_TFija {

void Carga_Mem_Desarr_Unicos(const QString&, double, double, TDateTime, TDateTime, TDateTime, const QString&,
                             TArray_Mem_Desarr&, TReg_descriptor&, const TRegFormulaPAR&,
                             QString& sModulo_Err, QString& sString_Err, bool& Result) {
    not_yet_built::fail("Carga_Mem_Desarr_Unicos", sModulo_Err, sString_Err, Result);
}

}  // namespace Tabla_Mem_Desarr_TFija
