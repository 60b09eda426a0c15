#include "session/lookups/LookupModules.h"

#include "session/ModuleRegistry.h"
#include "session/lookups/DMAce.h"
#include "session/lookups/DM_Ayuda_Clasificacion.h"
#include "session/lookups/DM_Ayuda_Custodios.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Ayuda_Identidades.h"
#include "session/lookups/DM_Ayuda_Monedas.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Ayuda_Transacciones.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "session/lookups/DM_Holding_Empresas.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"

namespace session {

void addLookupModules(ModuleRegistry& registry) {
    registry.add<TDM_Paises>();
    registry.add<TDM_Identidad_Direccion>();
    registry.add<TDM_Carteras>();
    registry.add<TDM_Codigos_generales>();
    registry.add<TDM_Holding_Empresas>();
    registry.add<TDMAce>();
    registry.add<TDM_Comun_Gestion>();
    registry.add<TDM_Ayuda_Clasificacion>();
    registry.add<TDM_Ayuda_Custodios>();
    registry.add<TDM_Ayuda_Empresas_Holding>();
    registry.add<TDM_Ayuda_Identidades>();
    registry.add<TDM_Ayuda_Monedas>();
    registry.add<TDM_Ayuda_Nemotecnicos>();
    registry.add<TDM_Ayuda_Tipo_Empresas>();
    registry.add<TDM_Ayuda_Transacciones>();
}

}  // namespace session
