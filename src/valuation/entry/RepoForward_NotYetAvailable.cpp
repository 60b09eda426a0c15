// Replaced when the routine is built.

#include "investments/comun/NotYetAvailable.h"
#include "valuation/entry/RepoForward.h"

namespace Funciones_Valorizacion {

void Calculo_Pactos(double&, double&, double, const QString&, const QString&, const QString&, const QString&,
                    TDateTime, TDateTime, TDateTime, double&, double&, QString& sModulo_Err,
                    QString& sString_Err, bool& Result) {
    not_yet_built::fail("Calculo_Pactos", sModulo_Err, sString_Err, Result);
}

void Calculo_Pactos_RV(double&, double&, double, const QString&, const QString&, const QString&,
                       const QString&, TDateTime, TDateTime, TDateTime, double&, double&,
                       QString& sModulo_Err, QString& sString_Err, bool& Result) {
    not_yet_built::fail("Calculo_Pactos_RV", sModulo_Err, sString_Err, Result);
}

void Calculo_Forward(const QString&, const QString&, double, const QString&, const QString&, TDateTime,
                     TDateTime, const QString&, double&, double&, double&, double&, QString& sModulo_Err,
                     QString& sString_Err, bool& Result) {
    not_yet_built::fail("Calculo_Forward", sModulo_Err, sString_Err, Result);
}

}  // namespace Funciones_Valorizacion
