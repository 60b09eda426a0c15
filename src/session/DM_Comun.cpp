#include "session/DM_Comun.h"

#include "session/ModuleRegistry.h"

TDataModule_Comun& DM_Comun() {
    return session::ModuleRegistry::get<TDataModule_Comun>();
}
