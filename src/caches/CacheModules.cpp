#include "caches/CacheModules.h"

#include "session/ModuleRegistry.h"

namespace caches {

void addCacheModules(session::ModuleRegistry&) {}

}  // namespace caches
