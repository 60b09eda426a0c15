#include "circular1835/b5/B5EntryFields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "session/lookups/DM_Ayuda_Identidades.h"

#include "session/fields/TypedField.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::b5 {

QLineEdit* textField(QWidget* parent, const char* name, int maxLength, bool readOnly) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setReadOnly(readOnly);
    if (readOnly)
        edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

QComboBox* checkedList(QWidget* parent, const char* name, const QString& kind, bool upper,
                       const QString& title) {
    QComboBox* box =
        session::reg::lookupField(parent, QString::fromUtf8(name), kind, title.isEmpty() ? kind : title);
    box->lineEdit()->setMaxLength(10);
    if (upper)
        session::reg::keepUpperCase(box->lineEdit());
    return box;
}

QComboBox* plainList(QWidget* parent, const char* name) {
    QComboBox* box = session::reg::lookupField(parent, QString::fromLatin1(name));
    session::reg::keepUpperCase(box->lineEdit());
    return box;
}

QComboBox* choice(QWidget* parent, const char* name, const QStringList& items, const QString& refusal) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->lineEdit()->setMaxLength(1);
    session::reg::keepUpperCase(box->lineEdit());
    QObject::connect(box, &QComboBox::currentTextChanged, parent,
                     [parent, box, items, refusal](const QString& t) {
                         const QString value = t.trimmed();
                         if (value.isEmpty() || items.contains(value))
                             return;
                         session::reg::refuse(parent->windowTitle(), refusal, box);
                     });
    return box;
}

QString code(const QComboBox* box) {
    return box->currentText().trimmed();
}
QString text(const QLineEdit* edit) {
    return edit->text().trimmed();
}
double number(const QLineEdit* edit) {
    return session::fields::numberOf(edit).value_or(0);
}
TDateTime date(const QLineEdit* edit) {
    return session::fields::dateOf(edit).value_or(core::kNullDate);
}

QString firstOf(const QString& sql, const QString& value) {
    const QStringList rows = session::reg::readCodes(sql, {{QStringLiteral(":v"), value}});
    return rows.isEmpty() ? QString() : rows.first();
}

QString identityCountry(const QString& identidad, TDateTime fecha) {
    const double item = DM_Identidad_Direccion().default_direccion(identidad, fecha);
    const QString geo = DM_Identidad_Direccion().Codigo_Geo_IdDir(identidad, item);
    return DM_Paises().Pais_Para_CodGeo(geo).trimmed();
}

QString isinOrCusip(const QString& nemotecnico, TDateTime fecha) {
    const QString isin = svsEquivalence(QStringLiteral("ISIN"), nemotecnico, fecha);
    return isin.isEmpty() ? svsEquivalence(QStringLiteral("CUSIP"), nemotecnico, fecha) : isin;
}

QPushButton* reguladorButton(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(QStringLiteral("Btn_Regulador"));
    button->setAutoDefault(false);
    return button;
}

QWidget* sideBySide(QWidget* parent, QWidget* first, QWidget* second) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(first, 1);
    line->addWidget(second);
    return row;
}

void B5EntryDialog::layOut(const std::vector<EntryGroup>& groups) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    for (const EntryGroup& group : groups) {
        auto* box = new QGroupBox(group.caption, this);
        auto* form = new QFormLayout(box);
        for (const EntryLine& line : group.lines) {
            form->addRow(QString::fromUtf8(line.label),
                         line.beside ? sideBySide(this, line.input, line.beside) : line.input);
            for (const auto& [column, input] :
                 {std::pair{line.column, line.input}, {line.besideColumn, line.beside}})
                if (column)
                    campos_.add(QString::fromLatin1(column), input);
        }
        row->addWidget(box);
    }
    layout->addLayout(row);
    addButtons(layout);
}

void chooseLegalPerson(QLineEdit* edit) {
    QString codigo;
    if (DM_Ayuda_Identidades().Ayuda_Identidades(codigo, QStringLiteral("J")))
        edit->setText(codigo);
}

QString countryName(const QString& pais) {
    return firstOf(QStringLiteral("SELECT DESC_PAIS FROM YQ_SYS_PAIS WHERE COD_PAIS = :v"), pais);
}

}  // namespace circular1835::b5
