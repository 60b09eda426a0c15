#pragma once

namespace cnsf {

void addMenuEntries();

}  // namespace cnsf
