// Replaced when the routine is built.

#include "valuation/entry/Derivation.h"
#include "valuation/entry/NotYetAvailable.h"

namespace Valoriza_General {

void Valorizacion(TRegistro_Valoriza_In&, TRegistro_Valoriza_Out&, QString& Modulo_Err, QString& String_Err,
                  bool& Result) {
    valuation_entry::notYetAvailable("Valorizacion", Modulo_Err, String_Err, Result);
}

}  // namespace Valoriza_General
