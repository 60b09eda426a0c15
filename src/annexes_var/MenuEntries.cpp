#include "annexes_var/MenuEntries.h"

namespace annexes_var {

void addMenuEntries() {}

}  // namespace annexes_var
