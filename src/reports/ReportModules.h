#pragma once

namespace session {
class ModuleRegistry;
}

namespace reports {
// Creates the modules of this subsystem, in start-up order.
void addReportModules(session::ModuleRegistry& registry);
}  // namespace reports
