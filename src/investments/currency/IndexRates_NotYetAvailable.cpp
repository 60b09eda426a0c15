// Replaced when the index-rate routines are built.

#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/NotYetAvailable.h"

void TDM_Leer_Valor_Cambio::leer_valor_formula(const QString&, TDateTime, TDateTime, const QString&, bool,
                                               const TReg_descriptor&, bool, TDateTime, TDateTime, QString&,
                                               double& fTasa, QString& Modulo_Err, QString& String_Err,
                                               bool& Result) {
    fTasa = 0;
    not_yet_built::fail("leer_valor_formula", Modulo_Err, String_Err, Result);
}
