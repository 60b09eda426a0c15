#pragma once
// Recognition bonds carry no descriptor: their kind and their issue and maturity dates are written
// in their ten-character ticker. The decoding, written once for the caches and the investment
// routines that value these bonds.

#include <QString>

#include "core/DateTime.h"

namespace caches {

struct RecognitionBondTicker {
    bool Result = true;
    QString sTipo_Bono;  // "B" or "C"
    TDateTime dFecha_Emision = 0;
    TDateTime dFecha_Vencimiento = 0;
    QString sModulo_Err;
    QString sString_Err;  // empty for an unknown issue-year code, the one failure without a message
};

// The checks run in order and the first that fails ends the decoding.
RecognitionBondTicker decodeRecognitionBondTicker(const QString& sNemotecnico);

}  // namespace caches
