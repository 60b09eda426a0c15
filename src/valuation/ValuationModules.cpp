#include "valuation/ValuationModules.h"

#include "investments/DM_ComunInversiones.h"
#include "session/ModuleRegistry.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"

TDM_Tabla_Mem_Desarr_TFija& DM_Tabla_Mem_Desarr_TFija() {
    return session::ModuleRegistry::get<TDM_Tabla_Mem_Desarr_TFija>();
}

namespace valuation {

void addValuationModules(session::ModuleRegistry& registry) {
    registry.add<TDM_Tabla_Mem_Desarr_TFija>();
    // The investment routines need the current coupon of a table; tables belong to this library.
    DM_ComunInversiones().setCurrentCoupon(
        [](const TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes, TDateTime dFecha,
           bool bCon_Cupon, int& iCupon_Vigente, QString& Modulo_Err, QString& String_Err, bool& Result) {
            DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(Array_Mem_Desarr, RegDes, dFecha, bCon_Cupon, iCupon_Vigente,
                                                      Modulo_Err, String_Err, Result);
        });
}

}  // namespace valuation
