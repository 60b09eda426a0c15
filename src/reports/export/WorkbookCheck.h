#pragma once
// Reads back what a workbook file holds, for the checks before it replaces its target: the
// workbook library does not check its own temporary writes, so a book cut short can close "fine".

#include <QString>

namespace reports {

// The last row (1-based) of the sheet part xl/worksheets/sheet<n>.xml of the .xlsx file, read by
// inflating the part as it comes (memory does not grow with it); -1 when the file is no whole
// zip, the part is missing, or its XML stops before "</worksheet>".
int LastSheetRow(const QString& xlsxPath, int sheet = 1);

}  // namespace reports
