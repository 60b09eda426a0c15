#pragma once

namespace limits::credit {

// The credit-equivalent calculation and its two factor windows.
void addMenuEntries();

}  // namespace limits::credit
