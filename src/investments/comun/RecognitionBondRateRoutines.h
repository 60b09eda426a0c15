#pragma once
// The market rate of a recognition bond from the TIR MRA term curves ("TIRMRA", "TIRMRA2"): the
// band holding the bond's remaining term, decoded from its ticker. 0 when none.

#include <QString>

#include "core/DateTime.h"

class RecognitionBondRateRoutines {
  public:
    double Leer_Tir_Mra(const QString& sNemotecnico, TDateTime dFecha_Calculo, bool bBuscar_Ultima_Tasa,
                        QString& sOrigen, QString& sTipo_TasPre);
    double Leer_Tir_Mra_2(const QString& sNemotecnico, TDateTime dFecha_Calculo, bool bBuscar_Ultima_Tasa,
                          QString& sOrigen, QString& sTipo_TasPre);
};
