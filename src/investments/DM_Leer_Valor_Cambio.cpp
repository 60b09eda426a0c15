#include "investments/DM_Leer_Valor_Cambio.h"

#include "session/ModuleRegistry.h"

TDM_Leer_Valor_Cambio& DM_Leer_Valor_Cambio() {
    return session::ModuleRegistry::get<TDM_Leer_Valor_Cambio>();
}
