// Replaced when the routine is built.

#include "investments/comun/NotYetAvailable.h"
#include "valuation/engine/PeriodAmortisation.h"

namespace Rutinas_Informes {

void Amortizacion_Periodo(const QString&, const QString&, const QString&, const TReg_descriptor&, TDateTime,
                          TDateTime, TDateTime, TDateTime, double, double, const QString&, const QString&,
                          const QString&, const QString&, const QString&, double, TArray_Mem_Desarr&, double&,
                          double&, double&, double&, double&, double&, double&, double&, double&, double&,
                          double&, double&, double&, double&, double&, double, double&, double&, double&,
                          double&, double&, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    not_yet_built::fail("Amortizacion_Periodo", sModulo_Err, sString_Err, Result);
}

}  // namespace Rutinas_Informes
