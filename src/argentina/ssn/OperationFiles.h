#pragma once
// What the purchases and sales windows write from their result tables: the weekly JSON file of
// each (the user's company), its "|" text report and its two Excel exports.

#include <QString>

#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/SsnRunKey.h"

namespace argentina::ssn {

// The JSON items, one per stored row of the closing of the user's company, in the order the
// database returns them. Throws core::DbError.
Json compraItems(const GaapClosing& closing);
Json ventaItems(const GaapClosing& closing);

// A price stored as text read back and rounded half away from zero to 2 decimals; 0 when empty or
// no number.
double storedPrice(const QString& precio);

// The data set's JSON file, asked where and written; nothing when the closing has no row or the
// dialog is cancelled. Throws core::DbError.
void writeComprasJson(const GaapClosing& closing, const QString& caption);
void writeVentasJson(const GaapClosing& closing, const QString& caption);

// The text report and the Excel exports. Throws core::DbError.
bool writeComprasText(const GaapClosing& closing, const QString& caption);
void exportComprasExcel(const GaapClosing& closing, const QString& caption);
bool writeVentasText(const GaapClosing& closing, const QString& caption);
void exportVentasExcel(const GaapClosing& closing, const QString& caption);

}  // namespace argentina::ssn
