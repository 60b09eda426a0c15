#pragma once
// The main-menu entries of the Circular 1512 windows.

namespace circular1512 {

// Adds the entries to the menu catalogue; call once, before the main window is built.
void addMenuEntries();

}  // namespace circular1512
