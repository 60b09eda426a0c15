#include "investments/comun/VariableBaseRateRoutines.h"

// Replaced when the routine is built: until then a coupon keeps the rate's fixed day base and one
// period.
void VariableBaseRateRoutines::Obtener_Tasa_base_Variable(
    [[maybe_unused]] const QString& sCodigoTasaBase, [[maybe_unused]] const TRegistro_Fechas& Registro_Fechas,
    [[maybe_unused]] const TReg_descriptor& RegDes,
    [[maybe_unused]] const TArray_Mem_Desarr& Array_Mem_Desarr, [[maybe_unused]] const QString& sPais_Tasa,
    [[maybe_unused]] int& fDiasBaseTasa, double& fPeriodos, [[maybe_unused]] QString& sModulo_error,
    [[maybe_unused]] QString& sString_error, bool& Result) {
    fPeriodos = 1;
    Result = true;
}
