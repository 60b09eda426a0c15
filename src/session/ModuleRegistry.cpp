#include "session/ModuleRegistry.h"

#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/LookupModules.h"

namespace session {

namespace {
ModuleRegistry* liveRegistry = nullptr;
}

ModuleRegistry::ModuleRegistry() {
    if (liveRegistry != nullptr) {
        throw std::logic_error("a module registry already exists");
    }
    liveRegistry = this;
}

ModuleRegistry::~ModuleRegistry() {
    // Reverse order: later modules may use earlier ones while they shut down.
    while (!modules_.empty()) {
        auto clear = modules_.back()->clearSlot;
        modules_.pop_back();
        clear();
    }
    liveRegistry = nullptr;
}

bool ModuleRegistry::exists() {
    return liveRegistry != nullptr;
}

void addSessionModules(ModuleRegistry& registry) {
    registry.add<TdmBaseDatos>();
    registry.add<TDM_Variables_Menu>();
    registry.add<TDM_Global_Var>();
    registry.add<TDataModule_Comun>();
    addLookupModules(registry);
}

}  // namespace session
