#pragma once
// What the property pages share beyond the frame: the property period's part of a key, and
// amounts and dates shown in their fields.

#include <QString>
#include <QVariant>

#include "real_estate/pages/PageFrame.h"

class QLineEdit;

namespace real_estate {

// Cartera (unless left out), Rol and the period's start under startColumn.
session::reg::Condition periodCondition(const real_estate::PageOwnerRecord& owner,
                                        const QString& startColumn = QStringLiteral("Fecha_Desde"),
                                        bool withCartera = true);
void showAmount(QLineEdit* field, double value);
// Replaces the field's date by the last day of its month (an unreadable date empties it).
void toMonthEnd(QLineEdit* field);
// A date of a search row (a TDateTime in a double, or NULL) as a field shows it.
QString shownDate(const QVariant& value);

}  // namespace real_estate
