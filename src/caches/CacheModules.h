#pragma once

namespace session {
class ModuleRegistry;
}

namespace caches {
// Creates the modules of the reference-data caches, after the session's.
void addCacheModules(session::ModuleRegistry& registry);
}  // namespace caches
