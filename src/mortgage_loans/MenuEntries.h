#pragma once
// The mortgage-loan and syndicated-credit entries of the main menu.

namespace mortgage_loans {

void addMenuEntries();

}  // namespace mortgage_loans
