// Replaced when the routine is built.

#include "valuation/engine/DiscountRates.h"

namespace Funciones_Valorizacion {

namespace {

void notYetAvailable(const char* routine, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    sModulo_Err = QStringLiteral("Valoriza General");
    sString_Err = QStringLiteral("Cálculo no disponible en esta versión: ") + QLatin1String(routine);
    Result = false;
}

}  // namespace

void Calcula_Tasa_Descuento(const TRegParamMargen&, const QString&, TArray_Mem_Desarr&, const QString&,
                            const TReg_descriptor&, TRegistro_Fechas&, double, bool, double, double, double,
                            QString&, QString&, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    notYetAvailable("Calcula_Tasa_Descuento", sModulo_Err, sString_Err, Result);
}

void Calcula_Tasa_Descuento_ProySimple(const TRegFormulaPAR&, const TRegFormulaTIR&, const QString&,
                                       TArray_Mem_Desarr&, const QString&, const TReg_descriptor&,
                                       TRegistro_Fechas&, double, bool, double, QString&,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result) {
    notYetAvailable("Calcula_Tasa_Descuento_ProySimple", sModulo_Err, sString_Err, Result);
}

void Calcula_Tasa_Descuento_Futuro_Imp(const TRegFormulaPAR&, const TRegFormulaTIR&, const QString&,
                                       TArray_Mem_Desarr&, const QString&, const TReg_descriptor&,
                                       TRegistro_Fechas&, double, bool, double, QString&,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result) {
    notYetAvailable("Calcula_Tasa_Descuento_Futuro_Imp", sModulo_Err, sString_Err, Result);
}

}  // namespace Funciones_Valorizacion
