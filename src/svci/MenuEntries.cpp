#include "svci/MenuEntries.h"

namespace svci {

void addMenuEntries() {}

}  // namespace svci
