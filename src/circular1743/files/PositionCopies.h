#pragma once
// The separated-text copies of the six derivative position registers of the window's closing date
// and portfolio: one file per record type, the stored values untranslated, each after its own save
// question (a cancelled question skips that type only).

#include "circular1743/files/PositionFileWrite.h"

namespace circular1743 {

// The copy's statement of a record type, its "TIPO" first.
QString copyColumns(int tipo);

// False when a copy failed: the later types are not written.
bool copyPositionTables(PositionFile file, const generator::Inputs& form, core::Ui& ui);

}  // namespace circular1743
