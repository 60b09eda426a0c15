#include "mutuals_suseso/MenuEntries.h"

namespace mutuals_suseso {

void addMenuEntries() {}

}  // namespace mutuals_suseso
