#include "session/register/FieldBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/Rounding.h"
#include "session/fields/NumberText.h"
#include "session/register/RegisterChecks.h"
#include "session/register/TreeLookup.h"

namespace session::reg {

namespace {

QString numberText(double value, int decimals) {
    return session::fields::numberText(decimals < 0 ? value : core::RoundHalfAway(value, decimals));
}

}  // namespace

void FieldBinding::add(const QString& column, QWidget* control) {
    bound_.append({column, control, QStringLiteral("N")});
}

void FieldBinding::addCheck(const QString& column, QCheckBox* control, const QString& unticked) {
    bound_.append({column, control, unticked});
}

void FieldBinding::addRounded(const QString& column, QWidget* control, int decimals) {
    bound_.append({column, control, QStringLiteral("N"), decimals});
}

void FieldBinding::show(const core::MemTable& table) const {
    for (const Bound& b : bound_) {
        const core::ConstFieldRef value = table.field(b.column);
        const bool number = value.type() == core::FieldType::Float || value.type() == core::FieldType::Integer;
        if (auto* tree = qobject_cast<session::reg::TreeLookup*>(b.control)) {
            tree->position(value.isNull() || value.asFloat() == 0 ? QString() : QString::number(value.asFloat(), 'g', 15));
        } else if (auto* combo = qobject_cast<QComboBox*>(b.control)) {
            const QString text = value.asString().trimmed();
            const int at = combo->findText(text);
            if (at >= 0) combo->setCurrentIndex(at);
            combo->setEditText(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(b.control)) {
            if (value.type() == core::FieldType::Date) {
                edit->setText(value.isNull() ? QString() : dateText(value.asDate()));
            } else {
                const bool blank = value.isNull() && b.decimals < 0;
                edit->setText(number ? (blank ? QString() : numberText(value.isNull() ? 0.0 : value.asFloat(), b.decimals))
                                     : value.asString().trimmed());
            }
        } else if (auto* check = qobject_cast<QCheckBox*>(b.control)) {
            check->setChecked(value.asString() == QStringLiteral("S"));
        }
    }
}

void FieldBinding::store(core::MemTable& table) const {
    for (const Bound& b : bound_) {
        core::FieldRef field = table.field(b.column);
        const bool number = field.type() == core::FieldType::Float || field.type() == core::FieldType::Integer;
        if (auto* tree = qobject_cast<session::reg::TreeLookup*>(b.control)) {
            field.setAsFloat(tree->key().toDouble());
        } else if (auto* combo = qobject_cast<QComboBox*>(b.control)) {
            field.setAsString(combo->currentText().trimmed());
        } else if (auto* edit = qobject_cast<QLineEdit*>(b.control)) {
            if (field.type() == core::FieldType::Date) {
                const TDateTime date = fieldDate(edit);
                if (date == core::kNullDate) {
                    field.clear();
                } else {
                    field.setAsDate(date);
                }
            } else if (number) {
                field.setAsFloat(session::reg::fieldAmount(edit));
            } else {
                field.setAsString(edit->text().trimmed());
            }
        } else if (auto* check = qobject_cast<QCheckBox*>(b.control)) {
            field.setAsString(check->isChecked() ? QStringLiteral("S") : b.unticked);
        }
    }
}

}  // namespace session::reg
