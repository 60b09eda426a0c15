#pragma once
// Instrument names and the long-term test of the reports.

#include <QString>

#include "core/DateTime.h"

class TDMAce {
  public:
    // Nom_Instrumento trimmed; the code followed by " *SIN INFORMACION*" when the instrument has
    // no name; "*SIN INFORMACION*" when the query fails (the error is shown).
    QString Nom_Instrumento(const QString& sCod_Instrumento);
    // True when the second date is after the first moved forward one calendar year.
    bool Largo_Plazo(TDateTime dFecha1, TDateTime dFecha2);
};

TDMAce& DMAce();
