#pragma once

namespace ifrs_notes {

void addMenuEntries();

}  // namespace ifrs_notes
