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

std::optional<ValidityRange> tickedValidityRange(const QCheckBox* fromTick, QLineEdit* from, const QCheckBox* toTick, QLineEdit* to,
                                                 const QString& caption) {
    ValidityRange range;
    const std::pair<const QCheckBox*, QLineEdit*> ends[] = {{fromTick, from}, {toTick, to}};
    const QString messages[] = {QStringLiteral("Debe Ingresar Fecha Vigencia Inicial, Válida"),
                                QStringLiteral("Debe Ingresar Fecha Vigencia Final, Válida")};
    std::optional<TDateTime>* targets[] = {&range.inicial, &range.final_};
    for (int i = 0; i < 2; ++i) {
        if (!ends[i].first->isChecked()) continue;
        const std::optional<TDateTime> date = session::fields::dateOf(ends[i].second);
        if (!date || *date == core::kNullDate) {
            session::reg::refuse(caption, messages[i], ends[i].second);
            return std::nullopt;
        }
        *targets[i] = date;
    }
    return range;
}

}  // namespace master_data
