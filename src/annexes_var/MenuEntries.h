#pragma once

namespace annexes_var {

void addMenuEntries();

}  // namespace annexes_var
