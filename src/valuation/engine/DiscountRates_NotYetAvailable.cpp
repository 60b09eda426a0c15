// Replaced when the routine is built.

#include "investments/comun/NotYetAvailable.h"
#include "valuation/engine/DiscountRates.h"

namespace Funciones_Valorizacion {

void Calcula_Tasa_Descuento_ProySimple(const TRegFormulaPAR&, const TRegFormulaTIR&, const QString&,
                                       TArray_Mem_Desarr&, const QString&, const TReg_descriptor&,
                                       TRegistro_Fechas&, double, bool, double, QString&,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result) {
    not_yet_built::fail("Calcula_Tasa_Descuento_ProySimple", sModulo_Err, sString_Err, Result);
}

void Calcula_Tasa_Descuento_Futuro_Imp(const TRegFormulaPAR&, const TRegFormulaTIR&, const QString&,
                                       TArray_Mem_Desarr&, const QString&, const TReg_descriptor&,
                                       TRegistro_Fechas&, double, bool, double, QString&,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result) {
    not_yet_built::fail("Calcula_Tasa_Descuento_Futuro_Imp", sModulo_Err, sString_Err, Result);
}

}  // namespace Funciones_Valorizacion
