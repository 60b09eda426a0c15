#pragma once
// The CI catalogue of a GAAP closing: the fixed-income titles of the session company that the
// supervisor's series catalogue in force does not list, with their issue, rate model and coupon
// data, written into YQ_MEXICO_CI and, one line per distinct title, into the "|"-separated CI
// file. The table and the file are replaced together or not at all.

#include <QString>

#include "cnsf/files/CnsfRun.h"

namespace core {
class Progress;
}

namespace cnsf {

struct CiInputs {
    GaapClosing closing;  // tipoConversion: the conversion key
    QString carpeta;
};

// Asks before using an older catalogue and before replacing an existing file. Database errors are
// shown.
FileRunOutcome Generacion_Mexico_CI(const CiInputs& inputs, core::Progress& progress);

// Whether the catalogue of that publication lists the title. Throws core::DbError.
bool Titulo_Existe_en_Catalogo_CNSF(TDateTime dFecha_Catalogo, const QString& sClave_Emisor,
                                    const QString& sTipo_Valor, const QString& sSerie);

}  // namespace cnsf
