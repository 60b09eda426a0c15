#pragma once
// Note 48.4, the investment inventory: the fixed-income and equity positions of the run's
// portfolios at the closing date with the supervisor's valuation kind of each, the rows of the
// Circular 1835 work tables B6, B7 type 3, B8 and B4 of that date and the matured recognition bonds
// not yet collected, each under a node of the classification, one row each in
// YQ_INVENTARIO_INVERSION; then the workbook of one line per node with a partial and a total.

#include <QString>

#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

// The result rows of the date and the user's company, and every work row.
void deleteInventarioRows(const NoteRun& run);

// Fills YQ_INVENTARIO_INVERSION (Valida_Instrum_IFRS_Inventario). Positions that cannot be placed
// and bonds that cannot be valued go to the run's error list; database errors reach the caller.
void Valida_Instrum_IFRS_Inventario(const NoteRun& run);

// One line of the workbook: the node's whole text and its two amounts.
struct InventarioLine {
    QString text;
    double node = 0;
    double parcial = 0;
    double total = 0;
};

// Every node of the classification but its roots, in the order of their texts, with the amounts
// the workbook shows (the subtotal lines 36 and 37 carry the sums of the lines since the last one).
std::vector<InventarioLine> inventarioLines(const NoteRun& run);

// Writes the workbook. False with the reason when the file cannot be written.
bool writeInventarioWorkbook(const QString& path, const NoteRun& run, QString* error);

}  // namespace ifrs_notes
