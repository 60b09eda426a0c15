#pragma once
// The main-menu entries of the adequacy test's process windows.

namespace tsa {

void addProcessMenuEntries();

}  // namespace tsa
