#pragma once

namespace session {
class ModuleRegistry;
}

namespace investments {
// Creates the investment routine modules, after the caches'.
void addInvestmentModules(session::ModuleRegistry& registry);
}  // namespace investments
