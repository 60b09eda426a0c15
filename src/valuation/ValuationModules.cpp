#include "valuation/ValuationModules.h"

#include "session/ModuleRegistry.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/RateSearch.h"

TDM_Tabla_Mem_Desarr_TFija& DM_Tabla_Mem_Desarr_TFija() {
    return session::ModuleRegistry::get<TDM_Tabla_Mem_Desarr_TFija>();
}

namespace valuation {

void addValuationModules(session::ModuleRegistry& registry) {
    registry.add<TDM_Tabla_Mem_Desarr_TFija>();
    registry.add<Funciones_Valorizacion::RateSearchRecord>();
}

}  // namespace valuation
