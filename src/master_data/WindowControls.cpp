#include "master_data/WindowControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/register/RegisterChecks.h"

namespace master_data {

QPushButton* namedButton(QWidget* parent, QLayout* layout, const char* name, const QString& text,
                         const QString& hint) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        b->setToolTip(hint);
    if (layout != nullptr)
        layout->addWidget(b);
    return b;
}

QLineEdit* namedEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QPushButton* recordButton(QWidget* parent, QLayout* toolbar, RecordAction action) {
    switch (action) {
        case RecordAction::Insertar:
            return namedButton(parent, toolbar, "BTN_Insertar", QStringLiteral("Insertar"),
                               QStringLiteral("Insertar | Inserta nuevo registro en la tabla"));
        case RecordAction::Eliminar:
            return namedButton(parent, toolbar, "BTN_Eliminar", QStringLiteral("Eliminar"),
                               QStringLiteral("Eliminar |Elimina Registros de la tabla"));
        case RecordAction::Modificar:
            return namedButton(parent, toolbar, "BTN_Modificar", QStringLiteral("Editar"),
                               QStringLiteral("Editar | Modifica Registro activo"));
        case RecordAction::Imprimir:
            return namedButton(parent, toolbar, "BTN_Imprimir", QStringLiteral("Impresión"),
                               QStringLiteral("Impresión"));
    }
    return nullptr;
}

void RecordButtons::addRecordButtons(QWidget* parent, QLayout* toolbar) {
    BTN_Insertar = recordButton(parent, toolbar, RecordAction::Insertar);
    BTN_Eliminar = recordButton(parent, toolbar, RecordAction::Eliminar);
    BTN_Modificar = recordButton(parent, toolbar, RecordAction::Modificar);
    BTN_Imprimir = recordButton(parent, toolbar, RecordAction::Imprimir);
}

void formOverAcceptCancel(QDialog* dialog, QLayout* form, QPushButton*& aceptar, QPushButton*& cancelar) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    aceptar = namedButton(dialog, buttons, "Btn_Aceptar", QStringLiteral("&Aceptar"));
    cancelar = namedButton(dialog, buttons, "Btn_Cancelar", QStringLiteral("&Cancelar"));
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addLayout(buttons);
    QObject::connect(aceptar, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancelar, &QPushButton::clicked, dialog, &QDialog::reject);
}

bool checkRatingFilter(const QString& caption, QComboBox* clasif, QComboBox* operacion,
                       const QCheckBox* sinClasif, QComboBox* agencia) {
    using session::reg::refuse;
    const QString rating = clasif->currentText().trimmed();
    if (!rating.isEmpty() || !operacion->currentText().trimmed().isEmpty()) {
        if (rating.isEmpty())
            return refuse(caption, QStringLiteral(" Debe Ingresar Clasificación de Riesgo "), clasif);
        if (operacion->currentText().trimmed().isEmpty())
            return refuse(caption, QStringLiteral(" Debe Ingresar Operación Sobre Clasificación de Riesgo "),
                          operacion);
        if (agencia != nullptr && agencia->currentText().trimmed().isEmpty())
            return refuse(caption, QStringLiteral(" Debe Ingresar Clasificadora de Riesgo "), agencia);
    }
    if (sinClasif->isChecked() && rating.isEmpty())
        return refuse(caption, QStringLiteral(" Debe Ingresar Clasificación de Riesgo "), clasif);
    return true;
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
        DM_Ayuda_Empresas_Holding().Ayuda_EmpHolding(DM_Variables_Menu().sEmpresa_Usuario, codigo, nombre,
                                                     ok);
        if (ok)
            field->setText(codigo.trimmed());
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

QHBoxLayout* filterRow(QWidget* field, QCheckBox* tick, QWidget* extra) {
    auto* r = new QHBoxLayout;
    r->addWidget(field);
    if (extra != nullptr)
        r->addWidget(extra);
    r->addWidget(tick);
    return r;
}

void validityFilters(QWidget* parent, QFormLayout* filters, QLineEdit*& desde, QCheckBox*& desdeTick,
                     QLineEdit*& hasta, QCheckBox*& hastaTick, QPushButton*& seleccionar) {
    desde = session::fields::dateField(parent, QStringLiteral("EdFecha_Desde"),
                                       QStringLiteral("Fecha Vig.Inicial"));
    desdeTick = filterTick(parent, desde, "edFInicialCHK");
    filters->addRow(QStringLiteral("Fecha Vig.Inicial :"), filterRow(desde, desdeTick));
    hasta = session::fields::dateField(parent, QStringLiteral("EdFecha_Hasta"),
                                       QStringLiteral("Fecha Vig.Final"));
    hastaTick = filterTick(parent, hasta, "edFFinalCHK");
    filters->addRow(QStringLiteral("Fecha Vig.Final :"), filterRow(hasta, hastaTick));
    seleccionar = namedButton(parent, nullptr, "BTN_Seleccionar", QStringLiteral("&Selección"));
    filters->addRow(seleccionar);
}

void reloadList(core::MemTable& table, std::span<const session::reg::Column> columns,
                const session::reg::FilteredSql& selection, reports::MemTableModel& model) {
    try {
        session::reg::readRows(table, columns, selection);
    } catch (const core::DbError& error) {
        table.clear();
        DM_Comun().ShowError(error);
    }
    model.refresh();
}

std::optional<ValidityRange> tickedValidityRange(const QCheckBox* fromTick, QLineEdit* from,
                                                 const QCheckBox* toTick, QLineEdit* to,
                                                 const QString& caption) {
    ValidityRange range;
    const std::pair<const QCheckBox*, QLineEdit*> ends[] = {{fromTick, from}, {toTick, to}};
    const QString messages[] = {QStringLiteral("Debe Ingresar Fecha Vigencia Inicial, Válida"),
                                QStringLiteral("Debe Ingresar Fecha Vigencia Final, Válida")};
    std::optional<TDateTime>* targets[] = {&range.inicial, &range.final_};
    for (int i = 0; i < 2; ++i) {
        if (!ends[i].first->isChecked())
            continue;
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
