#include "master_data/WindowControls.h"

#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "session/DM_Variables_Menu.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/register/RegisterChecks.h"

namespace master_data {

QPushButton* namedButton(QWidget* parent, QLayout* layout, const char* name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) b->setToolTip(hint);
    if (layout != nullptr) layout->addWidget(b);
    return b;
}

QCheckBox* filterTick(QWidget* parent, QLineEdit* field, const char* name) {
    auto* tick = new QCheckBox(parent);
    tick->setObjectName(QString::fromLatin1(name));
    QObject::connect(field, &QLineEdit::textChanged, tick, [tick] { tick->setChecked(true); });
    return tick;
}

QPushButton* holdingCompanyButton(QWidget* parent, QLineEdit* field, const char* name) {
    QPushButton* b = namedButton(parent, nullptr, name, QStringLiteral("..."));
    QObject::connect(b, &QPushButton::clicked, field, [field] {
        QString codigo = field->text();
        QString nombre;
        bool ok = false;
        DM_Ayuda_Empresas_Holding().Ayuda_EmpHolding(DM_Variables_Menu().sEmpresa_Usuario, codigo, nombre, ok);
        if (ok) field->setText(codigo.trimmed());
    });
    return b;
}

QLineEdit* upperField(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    session::reg::keepUpperCase(e);
    return e;
}

std::optional<TDateTime> tickedDate(const QCheckBox* tick, QLineEdit* field, const QString& caption, const QString& message) {
    if (!tick->isChecked()) return core::kNullDate;
    const std::optional<TDateTime> date = session::fields::dateOf(field);
    if (!date || *date == core::kNullDate) {
        session::reg::refuse(caption, message, field);
        return std::nullopt;
    }
    return date;
}

}  // namespace master_data
