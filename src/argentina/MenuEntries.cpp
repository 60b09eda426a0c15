#include "argentina/MenuEntries.h"

namespace argentina {

void addMenuEntries() {}

}  // namespace argentina
