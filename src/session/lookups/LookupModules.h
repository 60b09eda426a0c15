#pragma once

namespace session {
class ModuleRegistry;

// Creates the look-up data modules, in start-up order.
void addLookupModules(ModuleRegistry& registry);
}  // namespace session
