#pragma once
// The code lists of the B2 values entry dialog, read from the tables that hold them.

namespace circular1835 {

class TFrmIngresoB2;

// Throws core::DbError.
void fillB2EntryLists(TFrmIngresoB2& dialog);

}  // namespace circular1835
