#pragma once
// How the windows of the loans and credits build their controls: named buttons with their hints,
// text fields of their column's width, in capitals unless told otherwise.

#include <QString>

#include "core/QtForward.h"

namespace mortgage_loans {

QPushButton* button(QWidget* parent, QLayout* layout, const char* name, const QString& text, const QString& hint = {});
QLineEdit* textField(QWidget* parent, const char* name, int maxLength, bool upperCase = true);
// A field of digits only (a folio, an item, a serial) of at most maxLength of them.
QLineEdit* digitsField(QWidget* parent, const char* name, int maxLength);
QString text(const QLineEdit* field);

}  // namespace mortgage_loans
