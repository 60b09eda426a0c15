#pragma once
// How the windows of the loans and credits build their controls: named buttons with their hints,
// text fields of their column's width, in capitals unless told otherwise, and the buttons of the
// edit cycle.

#include <QString>

#include "core/QtForward.h"

namespace mortgage_loans {

QPushButton* button(QWidget* parent, QLayout* layout, const char* name, const QString& text, const QString& hint = {});
QLineEdit* textField(QWidget* parent, const char* name, int maxLength, bool upperCase = true);
// A field of digits only (a folio, an item, a serial) of at most maxLength of them.
QLineEdit* digitsField(QWidget* parent, const char* name, int maxLength);
QString text(const QLineEdit* field);

// The edit-cycle buttons of a loan or credit register window: insert, delete, modify, confirm and
// cancel; each window captions them its own way.
struct EditCycleButtons {
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
};

}  // namespace mortgage_loans
