#include "session/register/PageFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/UnsavedChanges.h"

namespace session::reg {

namespace {

QPushButton* toolButton(QWidget* parent, QHBoxLayout* bar, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(text);
    bar->addWidget(button);
    return button;
}

QLineEdit* identityField(QWidget* parent, QGridLayout* grid, int row, const char* name, const QString& label) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    grid->addWidget(new QLabel(label, parent), row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

}  // namespace

PageFrame::PageFrame(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    BTN_Insertar = toolButton(this, bar, "BTN_Insertar", QStringLiteral("Insertar"));
    BTN_Eliminar = toolButton(this, bar, "BTN_Eliminar", QStringLiteral("Eliminar"));
    BTN_Modificar = toolButton(this, bar, "BTN_Modificar", QStringLiteral("Modificar"));
    BTN_Confirma = toolButton(this, bar, "BTN_Confirma", QStringLiteral("Confirmar"));
    BTN_Cancela = toolButton(this, bar, "BTN_Cancela", QStringLiteral("Cancelar"));
    BTN_Excel1 = toolButton(this, bar, "BTN_Excel1", QStringLiteral("Excel"));
    BTN_Cargar = toolButton(this, bar, "BTN_Cargar", QStringLiteral("Cargar"));
    BTN_Cargar->setToolTip(QStringLiteral("Cargar | Carga Registros Desde un Archivo"));
    auto* exit = toolButton(this, bar, "BTN_Salir", QStringLiteral("Salir"));
    bar->addStretch();
    layout->addLayout(bar);

    auto* identity = new QGridLayout;
    Ed_Cartera = identityField(this, identity, 0, "Ed_Cartera", QStringLiteral("Cartera :"));
    Ed_Rol = identityField(this, identity, 1, "Ed_Rol", QStringLiteral("Rol :"));
    Btn_Rol = new QPushButton(QStringLiteral("..."), this);
    Btn_Rol->setObjectName(QStringLiteral("Btn_Rol"));
    Btn_Rol->setToolTip(QStringLiteral("Buscar Vigencia de Bienes Raíces"));
    identity->addWidget(Btn_Rol, 1, 2);
    edFecha_Desde_Owner = identityField(this, identity, 2, "edFEcha_Desde", QStringLiteral("Fecha Desde :"));
    edFecha_Desde_Owner->setEnabled(false);
    layout->addLayout(identity);

    grid_ = new QGridLayout;
    layout->addLayout(grid_);
    layout->addStretch();

    connect(BTN_Insertar, &QPushButton::clicked, this, &PageFrame::insertRow);
    connect(BTN_Modificar, &QPushButton::clicked, this, &PageFrame::changeRow);
    connect(BTN_Cancela, &QPushButton::clicked, this, &PageFrame::cancel);
    connect(BTN_Confirma, &QPushButton::clicked, this, [this] { save(); });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { remove(); });
    connect(Btn_Rol, &QPushButton::clicked, this, &PageFrame::search);
    connect(BTN_Excel1, &QPushButton::clicked, this, &PageFrame::exportRows);
    connect(BTN_Cargar, &QPushButton::clicked, this, &PageFrame::openLoad);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
}

void PageFrame::addEntry(QWidget* field, const QString& label, bool key) {
    const int row = grid_->rowCount();
    grid_->addWidget(new QLabel(label, this), row, 0);
    grid_->addWidget(field, row, 1);
    fields_.append(field);
    if (key) keyFields_.append(field);
    field->setEnabled(false);
}

QLineEdit* PageFrame::addField(const QString& objectName, const QString& label, bool key) {
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    addEntry(field, label, key);
    return field;
}

namespace {

// "Fecha Desde :" names its field "Fecha Desde".
QString fieldName(const QString& label) {
    QString name = label.trimmed();
    while (name.endsWith(QLatin1Char(':'))) name = name.chopped(1).trimmed();
    return name;
}

}  // namespace

QLineEdit* PageFrame::addNumber(const QString& objectName, const QString& label) {
    QLineEdit* field = addField(objectName, label);
    fields::makeNumber(field, fieldName(label));
    return field;
}

QLineEdit* PageFrame::addDate(const QString& objectName, const QString& label, bool key) {
    QLineEdit* field = addField(objectName, label, key);
    fields::makeDate(field, fieldName(label));
    return field;
}

QComboBox* PageFrame::addLookup(const QString& objectName, const QString& label, bool key) {
    QComboBox* field = lookupField(this, objectName);
    addEntry(field, label, key);
    return field;
}

QComboBox* PageFrame::addLookup(const QString& objectName, const QString& label, const QString& kind,
                                const QString& title) {
    QComboBox* field = lookupField(this, objectName, kind, title);
    addEntry(field, label, false);
    return field;
}

namespace {

void clearField(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->clear();
    if (auto* combo = qobject_cast<QComboBox*>(field)) combo->setEditText(QString());
}

}  // namespace

Condition& Condition::equals(const QString& column, const QString& value) {
    const QString name = QStringLiteral(":k%1").arg(params.size() + days.size());
    where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) + column + QStringLiteral(" = ") + name;
    params.append({name, value});
    return *this;
}

Condition& Condition::equalsDay(const QString& column, TDateTime day) {
    const QString name = QStringLiteral(":k%1").arg(params.size() + days.size());
    where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) + column + QStringLiteral(" = ") + name;
    days.append({name, day});
    return *this;
}

void Condition::bind(core::Query& query) const {
    query.bindAll(params);
    for (const auto& [name, day] : days) query.bindDate(name, day);
}

void PageFrame::exportRows() {
    if (core::ui().question(windowTitle(), QStringLiteral("¿Obtener Solo los del Rol?"), false)) {
        if (owner_.rol.isEmpty()) return;
        exportQuery(QStringLiteral("SELECT * FROM %1 WHERE Rol = :rol").arg(table()), {{QStringLiteral(":rol"), owner_.rol}},
                    exportText() + QStringLiteral(" para Rol: ") + owner_.rol);
    } else {
        exportQuery(QStringLiteral("SELECT * FROM %1").arg(table()), {},
                    exportText() + QStringLiteral(" para Todos los Roles"));
    }
}

bool PageFrame::ownerChecked(OwnerStep step) const {
    QString name = table();
    return !checksOwner(step) || DM_Comun().tableOwnerChecked(name);
}

void PageFrame::search() {
    if (!ownerChecked(OwnerStep::Search)) return;
    const Condition condition = searchCondition();
    SearchQuery search;
    search.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(searchColumns(), table(), condition.where);
    search.caption = windowTitle();
    search.params = condition.params;
    search.days = condition.days;
    search.dateColumns = searchDateColumns();
    const std::optional<QVariantList> row = searchRow(search);
    if (row) fillFound(*row);
}

void PageFrame::setOwnerRecord(const PageOwnerRecord& record) {
    owner_ = record;
    owner_.cartera = record.cartera.trimmed();
    owner_.rol = record.rol.trimmed();
    Ed_Cartera->setText(owner_.cartera);
    Ed_Rol->setText(owner_.rol);
    edFecha_Desde_Owner->setText(dateText(owner_.fechaDesde));
    try {
        openLookups();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    cancel();
}

void PageFrame::setMode(Mode mode) {
    mode_ = mode;
    Btn_Rol->setEnabled(mode == Mode::Browsing);
    for (QWidget* field : fields_)
        field->setEnabled(mode == Mode::New || (mode == Mode::Changing && !keyFields_.contains(field)));
}

void PageFrame::insertRow() {
    for (QWidget* field : fields_) clearField(field);
    setMode(Mode::New);
    proposeNew();
    newFocusField()->setFocus(Qt::OtherFocusReason);
}

void PageFrame::changeRow() {
    if (fieldDate(keyDateField()) == core::kNullDate) return;
    setMode(Mode::Changing);
    firstChangeField()->setFocus(Qt::OtherFocusReason);
}

void PageFrame::cancel() {
    for (QWidget* field : fields_) clearField(field);
    setMode(Mode::Browsing);
}

bool PageFrame::keyStored() {
    const Condition key = keyCondition();
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table(), key.where));
    key.bind(q);
    q.exec();
    return q.next() && q.asInt(0) > 0;
}

bool PageFrame::save() {
    if (mode_ == Mode::Browsing) return false;
    if (!fields::checkFields(this, checkTitle())) return false;
    if (!checkSave()) return false;
    if (!ownerChecked(OwnerStep::Save)) return false;
    try {
        if (keyStored() &&
            !core::ui().question(replaceTitle(), QStringLiteral("Ya existe un registro a esta fecha, desea reemplazarlo?"),
                                 false))
            return false;
    } catch (const core::DbError&) {
        // The same statement runs again inside the save, which reports it.
    }
    const bool saved = saveAtomically([this](core::Database& db) {
        const Condition key = keyCondition();
        core::Query q = db.query();
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table(), key.where));
        key.bind(q);
        q.exec();
        insert(db);
    });
    if (saved) cancel();
    return saved;
}

void PageFrame::done(int result) {
    if (!mayClose(windowTitle(), mode_ != Mode::Browsing, [this] { return save(); })) return;
    QDialog::done(result);
}

bool PageFrame::checkDelete() {
    if (owner_.cartera.isEmpty()) return refuse(checkTitle(), QStringLiteral("! Cartera Incorrecta !"));
    if (owner_.rol.isEmpty()) return refuse(checkTitle(), QStringLiteral("! Rol Incorrecto !"));
    return true;
}

bool PageFrame::remove() {
    if (fieldDate(keyDateField()) == core::kNullDate) return false;
    if (!checkDelete()) return false;
    if (!core::ui().question(deleteTitle(), deleteQuestion(), false)) return false;
    if (!ownerChecked(OwnerStep::Delete)) return false;
    const bool removed = saveAtomically([this](core::Database& db) {
        const Condition key = keyCondition();
        core::Query q = db.query();
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table(), key.where));
        key.bind(q);
        q.exec();
    });
    if (removed) cancel();
    return removed;
}

}  // namespace session::reg
