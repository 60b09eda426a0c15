#pragma once

namespace circular1743 {

void addMenuEntries();

}  // namespace circular1743
