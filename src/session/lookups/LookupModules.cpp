#include "session/lookups/LookupModules.h"

#include "session/ModuleRegistry.h"

namespace session {

void addLookupModules(ModuleRegistry&) {}

}  // namespace session
