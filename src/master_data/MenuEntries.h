#pragma once
// The main-menu entries of the windows of this folder.

namespace master_data {

// Adds the entries to the menu catalogue; call once, before the main window is built.
void addMenuEntries();

}  // namespace master_data
