#pragma once

namespace limits {

// The investment limits' windows in the main menu.
void addMenuEntries();

}  // namespace limits
