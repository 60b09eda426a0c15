#pragma once
// The outputs of the SUSESO stock files (fixed income and equity): the ";"-separated file and the
// Excel copy, both of every row of the closing date, whichever company or portfolio it belongs to.

#include <QString>

#include "core/DateTime.h"

namespace mutuals_suseso {

enum class SusesoStock { RentaFija, RentaVariable };

// "SUSSTOCKRF" or "SUSSTOCKRV" + the date as YYMMDD + ".TXT" in the folder; replaces a file of
// that name. Returns its path. Throws core::DbError, and TextFileError when the file cannot be
// written.
QString writeSusesoStockFile(SusesoStock stock, const QString& carpeta, TDateTime fechaCierre);
void exportSusesoStock(SusesoStock stock, TDateTime fechaCierre);  // throws core::DbError

inline QString writeSusesoStockRfFile(const QString& carpeta, TDateTime fechaCierre) {
    return writeSusesoStockFile(SusesoStock::RentaFija, carpeta, fechaCierre);
}
inline void exportSusesoStockRf(TDateTime fechaCierre) {
    exportSusesoStock(SusesoStock::RentaFija, fechaCierre);
}

}  // namespace mutuals_suseso
