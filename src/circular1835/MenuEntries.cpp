#include "circular1835/MenuEntries.h"

#include "session/shell/MenuCatalog.h"

namespace circular1835 {

void addMenuEntries() {}

}  // namespace circular1835
