#include "cnsf/MenuEntries.h"

namespace cnsf {

void addMenuEntries() {}

}  // namespace cnsf
