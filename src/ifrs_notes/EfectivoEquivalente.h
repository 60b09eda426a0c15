#pragma once
// Note 7, cash and cash equivalents of the run's portfolios at the closing date in three chosen
// currencies and the others: cash in hand and bank balances from the register of other
// investments, and as cash equivalents the fixed-income holdings of the chosen motive, the equity
// holdings of the instruments of a classification and, unless switched off, the deposits maturing
// within 90 days.

#include <QString>
#include <QStringList>

#include "core/db/MemTable.h"
#include "ifrs_notes/NoteForm.h"

namespace ifrs_notes {

struct EfectivoInputs {
    QStringList monedas;  // the three currencies
    QString motivo;
    QString clasificacion;  // of the equity instruments; empty: none
};

// The grouped note: Activo, Valor_Moneda_1 to _3, Valor_Otras_Monedas, Total, in ascending order of
// Activo. Database errors reach the caller.
core::MemTable efectivoEquivalenteNote(const NoteRun& run, const EfectivoInputs& in);

}  // namespace ifrs_notes
