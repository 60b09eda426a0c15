#pragma once
// "Seleccion B5 VAR": the choice, for one closing date, of the foreign debt holdings that enter the
// VaR variant of file B5, kept in YQ_SUP_148_B5_FOLIOS. The same window and marks as file B1's, over
// its own candidates.

#include "circular1835/b1/TfrmSeleccionVAR.h"

namespace circular1835::b5 {

// The valued holdings that the B1 read step of the date reported with a foreign issuer and that are
// no fund units; the marking file carries the item in characters 7 and 8.
const VarSelectionKind& b5VarKind();

}  // namespace circular1835::b5

class TfrmSeleccionB5VAR : public TfrmSeleccionVAR {
    Q_OBJECT
  public:
    explicit TfrmSeleccionB5VAR(QWidget* parent = nullptr);
};
