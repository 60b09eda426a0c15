#pragma once

namespace session {
class ModuleRegistry;
}

namespace valuation {
// Creates the modules of this subsystem, in start-up order.
void addValuationModules(session::ModuleRegistry& registry);
}  // namespace valuation
