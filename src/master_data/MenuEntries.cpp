#include "master_data/MenuEntries.h"

#include "session/shell/MenuCatalog.h"

namespace master_data {

void addMenuEntries() {}

}  // namespace master_data
