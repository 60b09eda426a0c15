#pragma once
// The real-estate register's entries of the main menu.

namespace real_estate {

void addMenuEntries();

}  // namespace real_estate
