#pragma once
// The adequacy-test entries of the main menu, in its TSA branch and its risk-based capital branch.

namespace tsa {

void addMenuEntries();

}  // namespace tsa
