#pragma once
// The mortgage-loan and syndicated-credit entries of the main menu.

namespace mortgage_loans {

void addMenuEntries();

}  // namespace mortgage_loans

namespace session {
struct MenuEntry;
}

namespace mortgage_loans {

// How the entry of the syndicated credits opens now: the form that the identifier register calls for.
session::MenuEntry creditFormEntry();

}  // namespace mortgage_loans
