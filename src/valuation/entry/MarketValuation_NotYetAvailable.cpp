// Replaced when the routine is built.

#include "investments/comun/NotYetAvailable.h"
#include "valuation/entry/MarketValuation.h"

namespace Valoriza_General {

void Valuacion(TRegistro_Valoriza_In&, TRegistro_Valoriza_Out&, QString& Modulo_Err, QString& String_Err,
               bool& Result) {
    not_yet_built::fail("Valuacion", Modulo_Err, String_Err, Result);
}

void TIR_Valuacion(TRegistro_Valoriza_In&, TRegistro_Valoriza_Out&, QString& Modulo_Err, QString& String_Err,
                   bool& Result) {
    not_yet_built::fail("TIR_Valuacion", Modulo_Err, String_Err, Result);
}

}  // namespace Valoriza_General
