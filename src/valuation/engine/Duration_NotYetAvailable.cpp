// Replaced when the routine is built.

#include "investments/comun/NotYetAvailable.h"
#include "valuation/engine/Duration.h"

namespace Funciones_Valorizacion {

void Calculo_Duration(const QString&, const QString&, const QString&, const QString&, const QString&, TDateTime,
                      TDateTime, TDateTime, double, double, double, const QString&, TRegistro_Valoriza_In&,
                      TRegistro_Valoriza_Out&, double&, double&, double&, QString& sModulo_Err,
                      QString& sString_Err, bool& Result) {
    not_yet_built::fail("Calculo_Duration", sModulo_Err, sString_Err, Result);
}

}  // namespace Funciones_Valorizacion
