#pragma once

namespace svci {

void addMenuEntries();

}  // namespace svci
