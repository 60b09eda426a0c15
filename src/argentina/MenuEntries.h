#pragma once

namespace argentina {

void addMenuEntries();

}  // namespace argentina
