// Replaced when the routine is built.

#include "investments/comun/NotYetAvailable.h"
#include "valuation/entry/Derivation.h"

namespace Valoriza_General {

void Valorizacion(TRegistro_Valoriza_In&, TRegistro_Valoriza_Out&, QString& Modulo_Err, QString& String_Err,
                  bool& Result) {
    not_yet_built::fail("Valorizacion", Modulo_Err, String_Err, Result);
}

}  // namespace Valoriza_General
