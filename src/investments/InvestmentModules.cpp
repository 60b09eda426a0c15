#include "investments/InvestmentModules.h"

#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/ModuleRegistry.h"

TdmComunInversiones& DM_ComunInversiones() {
    return session::ModuleRegistry::get<TdmComunInversiones>();
}

namespace investments {

void addInvestmentModules(session::ModuleRegistry& registry) {
    // The value reader comes before the other valuation modules.
    registry.add<TDM_Leer_Valor_Cambio>();
    DM_FuncionesMemory().setPeriodReference(valueReaderPeriodReference());
    registry.add<TdmComunInversiones>();
}

}  // namespace investments
