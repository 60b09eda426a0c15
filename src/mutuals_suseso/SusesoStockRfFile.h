#pragma once
// The outputs of the SUSESO stock files (fixed income and equity) and of the equity movements of a
// period: the ";"-separated file and the Excel copy, both of every row of the closing (or final)
// date, whichever company or portfolio it belongs to.

#include <QString>

#include "core/DateTime.h"

namespace mutuals_suseso {

enum class SusesoStock { RentaFija, RentaVariable, DetalleRentaVariable, DetalleRentaFija };

// "SUSSTOCKRF", "SUSSTOCKRV", "SUSDETRV" or "SUSDETRF" + the date as YYMMDD + ".TXT" in the folder; replaces
// a file of that name. Returns its path. Throws core::DbError, and TextFileError when the file cannot be
// written.
QString writeSusesoStockFile(SusesoStock stock, const QString& carpeta, TDateTime fechaCierre);
void exportSusesoStock(SusesoStock stock, TDateTime fechaCierre);  // throws core::DbError

// The windows' two buttons: the file written into the folder, or the Excel copy, each ending with
// "Archivo Generado" titled 'caption'; a file that cannot be written is said instead. Throw
// core::DbError.
void generaArchivoSuseso(SusesoStock stock, const QString& caption, const QString& carpeta, TDateTime fecha);
void generaExcelSuseso(SusesoStock stock, const QString& caption, TDateTime fecha);

inline QString writeSusesoStockRfFile(const QString& carpeta, TDateTime fechaCierre) {
    return writeSusesoStockFile(SusesoStock::RentaFija, carpeta, fechaCierre);
}
inline void exportSusesoStockRf(TDateTime fechaCierre) {
    exportSusesoStock(SusesoStock::RentaFija, fechaCierre);
}

}  // namespace mutuals_suseso
