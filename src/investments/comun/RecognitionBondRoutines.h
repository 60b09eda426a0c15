#pragma once
// Recognition bonds carry no descriptor: their kind ("B" or "C") and their issue and maturity
// dates are written in their ten-character ticker. Their market rate comes from the band of the
// term curves "TIRMRA" / "TIRMRA2" (YQ_FIN_VALOR_TRAMO) that holds the bond's remaining term. The
// in-memory twins for batch runs are DM_FuncionesMemory().Leer_Tir_Mra_Mem / Leer_Tir_Mra_2_Mem.
//
// Implemented in RecognitionBondRoutines.cpp.

#include <QString>

#include "core/DateTime.h"

class RecognitionBondRoutines {
  public:
    // The first failing check sets Result false with its message (none for an unknown issue-year
    // code); what was decoded before it is kept in the outputs.
    void Decodifica_Nemotecnico_Br(const QString& sNemotecnico, QString& sTipo_Bono, TDateTime& dFecha_Emision,
                                   TDateTime& DFecha_Vencimiento, QString& sModulo_Err, QString& sString_Err,
                                   bool& Result);

    // The band key is the days to maturity (0 when matured), the year fraction before 1998. The
    // curve is that of the calculation date when it ends its month, else of the previous month's
    // end; with bBuscar_Ultima_Tasa the latest curve on or before it. "MUL-ORIGEN" takes any
    // origin. Found: the band's rate, its type and origin; else 0 with the outputs untouched (a
    // ticker that does not decode has no rate either).
    double Leer_Tir_Mra(const QString& sNemotecnico, TDateTime dFecha_Calculo, bool bBuscar_Ultima_Tasa,
                        QString& sOrigen, QString& sTipo_TasPre);
    double Leer_Tir_Mra_2(const QString& sNemotecnico, TDateTime dFecha_Calculo, bool bBuscar_Ultima_Tasa,
                          QString& sOrigen, QString& sTipo_TasPre);
};
