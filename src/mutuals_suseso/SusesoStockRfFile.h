#pragma once
// The outputs of the SUSESO fixed-income stock: the ";"-separated file SUSSTOCKRF and the Excel
// copy, both of every row of the closing date, whichever company or portfolio it belongs to.

#include <QString>

#include "core/DateTime.h"

namespace mutuals_suseso {

// "SUSSTOCKRF" + the date as YYMMDD + ".TXT" in the folder; replaces a file of that name. Returns
// its path. Throws core::DbError, and TextFileError when the file cannot be written.
QString writeSusesoStockRfFile(const QString& carpeta, TDateTime fechaCierre);

void exportSusesoStockRf(TDateTime fechaCierre);  // throws core::DbError

}  // namespace mutuals_suseso
