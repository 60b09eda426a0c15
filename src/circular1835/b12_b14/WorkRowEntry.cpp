#include "circular1835/b12_b14/WorkRowEntry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QScrollArea>

#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

namespace {

const core::WorkColumn* columnNamed(const core::WorkTable& table, const QString& name) {
    for (const core::WorkColumn& c : table.columns)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

}  // namespace

WorkRowEntry::WorkRowEntry(const char* objectName, const QString& caption, const core::WorkTable& table,
                           const QStringList& columns, std::span<const EntryLookup> lookups,
                           const QString& refusalTitle, QWidget* parent)
    : RegisterEntryDialog(objectName, caption, parent) {
    auto* layout = new QVBoxLayout(this);
    // Many columns: the boxes scroll, the buttons stay in sight.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    auto* form = new QFormLayout(page);
    scroll->setWidget(page);
    layout->addWidget(scroll, 1);
    for (const QString& name : columns) {
        const core::WorkColumn* column = columnNamed(table, name);
        if (!column)
            continue;
        const EntryLookup* lookup = nullptr;
        for (const EntryLookup& l : lookups)
            if (name == QLatin1String(l.column))
                lookup = &l;
        QWidget* control = nullptr;
        if (lookup) {
            const QString editor = QString::fromLatin1(lookup->editor);
            const QString title = lookup->title ? QString::fromUtf8(lookup->title) : refusalTitle;
            QComboBox* combo = lookup->refusal ? session::reg::lookupFieldRefusing(
                                                     this, editor, QString::fromUtf8(lookup->refusal), title)
                                               : session::reg::lookupField(this, editor);
            // A code may be longer than its column ("SI" kept as "S"): the row cuts it when stored.
            if (lookup->upper)
                session::reg::keepUpperCase(combo->lineEdit());
            lists_ << qMakePair(combo, QString::fromLatin1(lookup->list));
            if (lookup->refusal)
                refusing_.append({combo, QString::fromUtf8(lookup->refusal), title, QString()});
            control = combo;
        } else if (column->kind == core::WorkColumnKind::Number) {
            control = session::fields::numberField(this, name, name);
        } else if (column->kind == core::WorkColumnKind::Date) {
            control = session::fields::dateField(this, name, name);
        } else {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(name);
            edit->setMaxLength(column->width);
            control = edit;
        }
        form->addRow(name, control);
        boxes_.insert(name, control);
        campos_.add(name, control);
    }
    addButtons(layout);
    resize(560, 600);
}

void WorkRowEntry::openLists() {
    for (const auto& [combo, list] : lists_) {
        if (list.isEmpty())
            session::reg::fillLookup(combo,
                                     QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS"
                                                    " WHERE Tipo_Moneda IN ('M', 'I') ORDER BY Cod_Moneda"));
        else if (list == QLatin1String("*"))
            session::reg::fillLookup(combo, QStringLiteral("SELECT DISTINCT COD_CARTERA FROM YQ_FIN_CARTERAS"
                                                           " ORDER BY COD_CARTERA"));
        else
            session::reg::fillGeneralCodes(combo, list);
    }
}

void WorkRowEntry::lock(const QStringList& columns) {
    for (const QString& c : columns)
        if (QWidget* w = boxes_.value(c))
            w->setEnabled(false);
}

void WorkRowEntry::markShown() {
    for (Refusing& r : refusing_)
        r.shown = r.combo->currentText().trimmed();
}

bool WorkRowEntry::checks() {
    // A code typed and accepted at once has not left its box: its list is asked here too.
    for (const Refusing& r : refusing_) {
        const QString code = r.combo->currentText().trimmed();
        if (!code.isEmpty() && code != r.shown &&
            session::reg::lookupCodeRefusing(r.combo, r.message, r.title).isEmpty())
            return false;
    }
    return session::fields::checkFields(this, windowTitle());
}

}  // namespace circular1835
