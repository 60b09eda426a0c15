#pragma once
// Recognition bonds carry no descriptor: their kind, issue date and maturity are encoded in their
// ten-character ticker. Failures come back as Result false with a title and a message.

#include <QString>

#include "core/DateTime.h"

namespace recognition_bond {

// sTipo_Bono receives "B" or "C".
void Decodifica_Nemotecnico_Br(const QString& sNemotecnico, QString& sTipo_Bono, TDateTime& dFecha_Emision,
                               TDateTime& DFecha_Vencimiento, QString& sModulo_Err, QString& sString_Err,
                               bool& Result);

}  // namespace recognition_bond
