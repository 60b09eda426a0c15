#pragma once

namespace mutuals_suseso {

void addMenuEntries();

}  // namespace mutuals_suseso
