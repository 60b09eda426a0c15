#include "real_estate/pages/PageSupport.h"

#include <QLineEdit>

#include "session/fields/NumberText.h"
#include "session/register/RegisterChecks.h"

namespace real_estate {

session::reg::Condition periodCondition(const real_estate::PageOwnerRecord& owner, const QString& startColumn,
                                        bool withCartera) {
    session::reg::Condition condition;
    if (withCartera) condition.equals(QStringLiteral("Cartera"), owner.cartera);
    condition.equals(QStringLiteral("Rol"), owner.rol).equalsDay(startColumn, owner.fechaDesde);
    return condition;
}

void showAmount(QLineEdit* field, double value) { field->setText(session::fields::numberText(value, 2)); }

void toMonthEnd(QLineEdit* field) {
    const TDateTime day = session::reg::fieldDate(field);
    field->setText(session::reg::dateText(day == core::kNullDate ? day : core::EndOfMonth(day)));
}

QString shownDate(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return {};
    return session::reg::dateText(value.toDouble());
}

}  // namespace real_estate
