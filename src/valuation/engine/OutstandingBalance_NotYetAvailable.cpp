// Replaced when the routine is built.

#include "investments/comun/NotYetAvailable.h"
#include "valuation/engine/OutstandingBalance.h"

namespace Funciones_Valorizacion {

void Saldo_Insoluto(const QString&, const TReg_descriptor&, TDateTime, TDateTime, TDateTime, double,
                    TArray_Mem_Desarr&, bool, double&, double&, QString& sModulo_Err, QString& sString_Err,
                    bool& Result) {
    not_yet_built::fail("Saldo_Insoluto", sModulo_Err, sString_Err, Result);
}

}  // namespace Funciones_Valorizacion
