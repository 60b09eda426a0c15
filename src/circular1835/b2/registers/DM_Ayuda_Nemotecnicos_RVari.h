#pragma once
// The equity tickers of YQ_FIN_NEM_RVARI: whether one is in force at a date, and the search
// window the user picks one in. The module holds nothing between calls.

#include <QString>

#include "core/DateTime.h"

class TdmAyuda_Nemotecnicos_RVari {
  public:
    // bResultado true and sDescripcion the ticker's description when the ticker (trimmed, with the
    // same capitals) has a row in force at dFecha, of the instrument when one is given; otherwise
    // false and an empty description. An empty ticker asks nothing. Throws core::DbError.
    void Leer_Nemotecnico_RVari(const QString& sInstrumento, const QString& sNemotecnico, QString& sDescripcion,
                                TDateTime dFecha, bool& bResultado);
    // The search window over the tickers whose instrument is no currency ('DIVISA' implication of
    // any company), in force at dFecha unless it is the null date, of the issuer unless it is blank.
    // Accepted: bAcepto true and the chosen ticker; cancelled: false and the ticker untouched. A
    // database error is shown and counts as cancelled.
    void Ayuda_Nemotecnico_RVari(QString& sNemotecnico, const QString& sEmisor, bool& bAcepto, TDateTime dFecha);
};

TdmAyuda_Nemotecnicos_RVari& dmAyuda_Nemotecnicos_RVari();
