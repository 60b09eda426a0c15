#pragma once
// What the windows that select holdings and then mark them share (the B1 and B5 VaR selections, the
// B4 rolls): the portfolios offered, the tick cell of a candidate and the store of the marks.

#include <QStringList>

#include "core/DateTime.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"

class QTableWidgetItem;

namespace circular1835 {

// The portfolios the user's profile reaches, each once and sorted; a database error is shown and
// leaves out what it could not read. The hedge register's lists offer the same.
QStringList profilePortfolios();

// The tick cell of a candidate row, checked as the candidate is.
QTableWidgetItem* markCell(bool checked);

// Stores the marks of the selection for the date. False when the database refused them: the error
// was shown and nothing was stored, so the list stays for another try.
template <class Selection>
bool storeMarks(Selection& seleccion, TDateTime fecha) {
    try {
        seleccion.guardarMarcas(fecha);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
    return true;
}

}  // namespace circular1835
