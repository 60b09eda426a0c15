// Replaced when the routine is built.

#include "investments/comun/FloatingRateRoutines.h"
#include "investments/comun/NotYetAvailable.h"

void FloatingRateRoutines::Obtiene_Tasa_Flotante(
    [[maybe_unused]] TRegistro_TasFlot& Reg_TasFlot, [[maybe_unused]] const TReg_descriptor& Reg_Des,
    [[maybe_unused]] TRegistro_Fechas& Reg_Fechas, [[maybe_unused]] const QString& sMetodo_Tasa_Referencia,
    [[maybe_unused]] const QString& sTabla_Referencia, [[maybe_unused]] int iDiasBase_Descriptor,
    [[maybe_unused]] const QString& sTipoInteres_Descriptor,
    [[maybe_unused]] TArray_Mem_Desarr& Array_Mem_Desarr, [[maybe_unused]] bool& bTasas_Cargadas,
    [[maybe_unused]] double& fValorTasa, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    not_yet_built::fail("Obtiene_Tasa_Flotante", sModulo_Err, sString_Err, Result);
}
