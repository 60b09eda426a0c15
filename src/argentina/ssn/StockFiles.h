#pragma once
// What the stock window writes from YQ_SSN_POSICION: the monthly stock JSON file (the user's
// company), the "|" text report and the two Excel exports (the run's portfolios).

#include <QStringList>

#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/SsnRunKey.h"

namespace argentina::ssn {

// The stock file's items, one per stock group of the user's company. Throws core::DbError.
Json stockItems(const GaapClosing& closing);
// The items in the stock file's envelope, asked where, written. Nothing when there are no rows or
// the dialog is cancelled. Throws core::DbError.
void writeStockJson(const GaapClosing& closing, const QString& caption);

// "Stock_" + the first four characters of the company code + YYYY + MM.
QString stockTextFileName(TDateTime cierre);
// Asks where and writes the report; false when cancelled. Throws core::DbError.
bool writeStockText(const GaapClosing& closing, const QStringList& carteras, const QString& caption);
// "¿Solo info SSN?": yes, the report's rows; no, every column of the run's rows. Throws DbError.
void exportStockExcel(const GaapClosing& closing, const QStringList& carteras, const QString& caption);

}  // namespace argentina::ssn
