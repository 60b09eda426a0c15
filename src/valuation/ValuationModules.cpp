#include "valuation/ValuationModules.h"

#include "session/ModuleRegistry.h"

namespace valuation {

void addValuationModules(session::ModuleRegistry&) {}

}  // namespace valuation
