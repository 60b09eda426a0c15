// Replaced when the routine is built.

#include "investments/comun/NotYetAvailable.h"
#include "valuation/entry/RateSearch.h"

namespace Funciones_Valorizacion {

void Calculo_TIR(const TRegFormulaPAR&, const TRegFormulaTIR&, const QString&, TArray_Mem_Desarr&,
                 const QString&, const TReg_descriptor&, TRegistro_Fechas, double, double, double, bool, bool,
                 const QString&, const QString&, const QString&, double&, double&, double&, double&, double&,
                 QString& sModulo_Err, QString& sString_Err, bool& Result) {
    not_yet_built::fail("Calculo_TIR", sModulo_Err, sString_Err, Result);
}

void Calculo_BR(TDateTime, TDateTime, TDateTime, double, double, double, double, double&, double&, double&,
                double&, double&, double&, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    not_yet_built::fail("Calculo_BR", sModulo_Err, sString_Err, Result);
}

void Calculo_TIR_BR(TDateTime, TDateTime, TDateTime, double, double, double, double, double&, double&,
                    double&, double&, double&, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    not_yet_built::fail("Calculo_TIR_BR", sModulo_Err, sString_Err, Result);
}

void CALCULO_PTE_CORA(const QString&, const QString&, const QString&, TDateTime, TDateTime, TDateTime,
                      const QString&, int, double, double, double, double, double, int, double&, double&,
                      double&, double&, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    not_yet_built::fail("CALCULO_PTE_CORA", sModulo_Err, sString_Err, Result);
}

}  // namespace Funciones_Valorizacion
