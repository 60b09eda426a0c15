#pragma once
// The declared widths of the schema's text columns (VARCHAR(n) / CHAR(n) of schema/<table>.sql),
// for tests that check a window never hands a column more characters than it holds.

#include <QString>

namespace test {

// The width of table.column (case-insensitive); -1 when the column is no text of a declared width.
int columnWidth(const QString& table, const QString& column);

}  // namespace test
