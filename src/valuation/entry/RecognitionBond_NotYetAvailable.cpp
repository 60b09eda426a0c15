// Replaced when the routine is built.

#include "investments/comun/NotYetAvailable.h"
#include "valuation/entry/RecognitionBond.h"

namespace recognition_bond {

void Decodifica_Nemotecnico_Br(const QString&, QString&, TDateTime&, TDateTime&, QString& sModulo_Err,
                               QString& sString_Err, bool& Result) {
    not_yet_built::fail("Decodifica_Nemotecnico_Br", sModulo_Err, sString_Err, Result);
}

}  // namespace recognition_bond
