#pragma once
// The result grids of the process window: a table's rows shown as the grid shows them, and a grid
// read back as shown for its copy and workbook.

#include <QStringList>
#include <functional>

#include "core/db/MemTable.h"

class QTableWidget;

namespace tsa {

// Texts as the table holds them, dates as dd/mm/yyyy, numbers in the session's format with the
// decimals decimales gives for the column (2 when not given; -1: as many as the number needs).
// titulos names the columns; the table's field names where it is shorter.
void llenaGrilla(QTableWidget& grilla, const core::MemTable& t, const QStringList& titulos,
                 const std::function<int(int columna)>& decimales = {});

// The grid as shown: its headers (line breaks as blanks) and its texts.
core::MemTable tablaDeGrilla(const QTableWidget& grilla, const QString& nombre);

}  // namespace tsa
