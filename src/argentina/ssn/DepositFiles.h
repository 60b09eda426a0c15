#pragma once
// What the fixed-term deposit, cheque and constitution windows write from their result tables: the
// JSON file of each (the user's company; the constitutions weekly, the others monthly), its "|" text report
// and its two Excel exports.

#include <QString>

#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/SsnRunKey.h"

namespace argentina::ssn {

// The JSON items, one per stored row of the closing of the user's company, in the order the
// database returns them. Throws core::DbError.
Json plazoFijoItems(const GaapClosing& closing);
Json chequeItems(const GaapClosing& closing);
Json constitucionItems(const GaapClosing& closing);

// The rate stored as text, read back and rounded to 3 decimals; 0 when it is no number.
double storedRate(const QString& tasa);

// The data set's JSON file, asked where and written; nothing when the closing has no row or the
// dialog is cancelled. Throws core::DbError.
void writePlazoFijoJson(const GaapClosing& closing, const QString& caption);
void writeChequeJson(const GaapClosing& closing, const QString& caption);
// The weekly file of the deposits constituted in the period.
void writeConstitucionJson(const GaapClosing& closing, const QString& caption);

// The text report and the Excel exports. Throws core::DbError.
bool writePlazoFijoText(const GaapClosing& closing, const QString& caption);
bool writeChequeText(const GaapClosing& closing, const QString& caption);
void exportPlazoFijoExcel(const GaapClosing& closing, const QString& caption);
void exportChequeExcel(const GaapClosing& closing, const QString& caption);
bool writeConstitucionText(const GaapClosing& closing, const QString& caption);
void exportConstitucionExcel(const GaapClosing& closing, const QString& caption);

}  // namespace argentina::ssn
