#pragma once

namespace app {

// Puts every window of the program in the menu catalogue, once: the program and the tests that
// visit every menu leaf share this one list.
void addEveryMenuEntry();

}  // namespace app
