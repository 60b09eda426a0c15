// Replaced when the routine is built.

#include "valuation/entry/MarketValuation.h"
#include "valuation/entry/NotYetAvailable.h"

namespace Valoriza_General {

void Valuacion(TRegistro_Valoriza_In&, TRegistro_Valoriza_Out&, QString& Modulo_Err, QString& String_Err,
               bool& Result) {
    valuation_entry::notYetAvailable("Valuacion", Modulo_Err, String_Err, Result);
}

void TIR_Valuacion(TRegistro_Valoriza_In&, TRegistro_Valoriza_Out&, QString& Modulo_Err, QString& String_Err,
                   bool& Result) {
    valuation_entry::notYetAvailable("TIR_Valuacion", Modulo_Err, String_Err, Result);
}

}  // namespace Valoriza_General
