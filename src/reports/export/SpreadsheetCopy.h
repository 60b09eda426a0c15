#pragma once
// The preview window's copy of a report's data for the spreadsheet program: the layout of the
// spreadsheet automation (company heading in rows 1 to 3, the title in row 5, the labels in row 6,
// bold and blue; one row per record from row 7; every column fitted), written as a workbook in the
// temporary folder through the workbook writer. Every field is written, visible or not.

#include <QString>
#include <functional>

#include "reports/export/ExportDataSet.h"

namespace reports {

// How a date before 1 January 1900 (or a null one) is written: an empty cell for queries and
// tables, the field's text for in-memory tables.
enum class EarlyDates { Empty, AsText };

// Writes the workbook and returns its path; onRow runs after each record. Throws ExportError (no
// file is left then) and core::DbError.
QString WriteSpreadsheetCopy(ExportRows& rows, const FieldDisplay& display, const QString& sTituloExcel,
                             EarlyDates earlyDates, const std::function<void()>& onRow);

}  // namespace reports
