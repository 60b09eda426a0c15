// Replaced when the term-curve routines are built.

#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/NotYetAvailable.h"

void TDM_Leer_Valor_Cambio::Lee_Tasa_Tramos(const TRegParamMargen&, bool, TDateTime, double, double&, double&,
                                            QString& sModulo_Err, QString& sString_Err, bool& Result) {
    not_yet_built::fail("Lee_Tasa_Tramos", sModulo_Err, sString_Err, Result);
}

void TDM_Leer_Valor_Cambio::Lee_Valores_Tramos(const TRegParamMargen&, const QString&, const QString&, TDateTime,
                                               double, bool, double&, double&, QString& sModulo_Err,
                                               QString& sString_Err, bool& Result) {
    not_yet_built::fail("Lee_Valores_Tramos", sModulo_Err, sString_Err, Result);
}

void TDM_Leer_Valor_Cambio::Lee_Tasa_CapRes(const QString&, const QString&, TDateTime, double, double&,
                                            QString& sModulo_Err, QString& sString_Err, bool& Result) {
    not_yet_built::fail("Lee_Tasa_CapRes", sModulo_Err, sString_Err, Result);
}
