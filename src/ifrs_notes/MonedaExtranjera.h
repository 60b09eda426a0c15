#pragma once
// Note 44.1, the foreign-currency position: the market value of the run's fixed-income holdings at
// the closing date by node of the classification and by currency (two chosen, the other foreign
// ones), in thousands, grouped by line in ascending order with the total.

#include <QString>

#include "core/db/MemTable.h"
#include "ifrs_notes/NoteForm.h"

#include "core/QtForward.h"

namespace ifrs_notes {

// An upper-case lookup over the currencies of kind 'M', refusing an unknown code titled "Monedas";
// the note frame fills it when the window is activated.
QComboBox* noteCurrencyLookup(QWidget* form, const QString& objectName);

// The grouped note: Activo, Valor_Moneda_1, Valor_Moneda_2, Valor_Otras_Monedas, Consolidado.
// Database errors reach the caller.
core::MemTable monedaExtranjeraNote(const NoteRun& run, const QString& moneda1, const QString& moneda2);

}  // namespace ifrs_notes
