#include "circular1743/MenuEntries.h"

namespace circular1743 {

void addMenuEntries() {}

}  // namespace circular1743
