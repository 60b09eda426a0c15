#include "ifrs_notes/MenuEntries.h"

namespace ifrs_notes {

void addMenuEntries() {}

}  // namespace ifrs_notes
