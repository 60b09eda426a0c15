#include "real_estate/pages/PageFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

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
#include "session/shell/RunningForm.h"

namespace real_estate {

using session::reg::dateText;
using session::reg::fieldDate;
using session::reg::refuse;

namespace {

QPushButton* toolButton(QWidget* parent, QHBoxLayout* bar, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(text);
    bar->addWidget(button);
    return button;
}

void clearField(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->clear();
    if (auto* combo = qobject_cast<QComboBox*>(field)) combo->setEditText(QString());
}

QLineEdit* identityField(QWidget* parent, QGridLayout* grid, int row, const char* name, const QString& label) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    grid->addWidget(new QLabel(label, parent), row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

// As large as the page's fields want, no larger than the screen leaves beside the bars around it.
class ScreenBoundScroll : public QScrollArea {
  public:
    ScreenBoundScroll(QWidget* content, QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setWidget(content);
    }
    QSize sizeHint() const override {
        const QSize want = widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) +
                           QSize(verticalScrollBar()->sizeHint().width(), 0);
        const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        if (shown == nullptr) {
            return want;
        }
        const int room = shown->availableGeometry().height() - kRoomForTheBars;
        return QSize(want.width(), std::max(0, std::min(want.height(), room)));
    }

  private:
    static constexpr int kRoomForTheBars = 220;  // title, buttons and identity rows above the page
};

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

    // A page with many fields scrolls rather than growing past the screen.
    auto* fields = new QWidget;
    auto* column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    grid_ = new QGridLayout;
    column->addLayout(grid_);
    column->addStretch();
    fieldsArea_ = new ScreenBoundScroll(fields, this);
    layout->addWidget(fieldsArea_, 1);

    editor_.show = [this](session::reg::RecordEditor::State state) { showMode(state); };
    editor_.clear = [this] {
        for (QWidget* field : fields_) clearField(field);
    };
    editor_.validate = [this] { return session::fields::checkFields(this, checkTitle()) && checkSave(); };
    editor_.hasUnsavedChanges = [this] { return editor_.open(); };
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

void PageFrame::setVisible(bool visible) {
    // Rows added while hidden reach neither the grid's enclosing layout nor the dialog's, which
    // would keep the hint of the empty grid and open the page with its fields squeezed.
    if (visible) {
        fieldsArea_->widget()->layout()->invalidate();
        fieldsArea_->updateGeometry();
        layout()->invalidate();
    }
    QDialog::setVisible(visible);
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
    session::fields::makeNumber(field, fieldName(label));
    return field;
}

QLineEdit* PageFrame::addDate(const QString& objectName, const QString& label, bool key) {
    QLineEdit* field = addField(objectName, label, key);
    session::fields::makeDate(field, fieldName(label));
    return field;
}

QComboBox* PageFrame::addLookup(const QString& objectName, const QString& label, bool key) {
    QComboBox* field = session::reg::lookupField(this, objectName);
    addEntry(field, label, key);
    return field;
}

QComboBox* PageFrame::addLookup(const QString& objectName, const QString& label, const QString& kind,
                                const QString& title) {
    QComboBox* field = session::reg::lookupField(this, objectName, kind, title);
    addEntry(field, label, false);
    return field;
}

QLineEdit* PageFrame::addShown(const QString& objectName, const QString& label) {
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    field->setReadOnly(true);
    const int row = grid_->rowCount();
    grid_->addWidget(new QLabel(label, this), row, 0);
    grid_->addWidget(field, row, 1);
    return field;
}

void PageFrame::exportRows() {
    Condition scope = exportScope();
    const bool onlyRol = core::ui().question(windowTitle(), QStringLiteral("¿Obtener Solo los del Rol?"), false);
    if (onlyRol) {
        if (owner_.rol.isEmpty()) return;
        scope.equals(QStringLiteral("Rol"), owner_.rol);
    }
    const QString sql = scope.where.isEmpty() ? QStringLiteral("SELECT * FROM %1").arg(table())
                                              : QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table(), scope.where);
    exportQuery(sql, scope.params,
                exportText() + (onlyRol ? QStringLiteral(" para Rol: ") + owner_.rol : QStringLiteral(" para Todos los Roles")));
}

bool PageFrame::ownerChecked(OwnerStep step) const {
    QString name = table();
    return !checksOwner(step) || DM_Comun().tableOwnerChecked(name);
}

void PageFrame::search() {
    if (!ownerChecked(OwnerStep::Search)) return;
    const Condition condition = searchCondition();
    session::SearchQuery search;
    search.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(searchColumns(), table(), condition.where);
    search.caption = windowTitle();
    search.params = condition.params;
    search.days = condition.days;
    search.dateColumns = searchDateColumns();
    const std::optional<QVariantList> row = session::searchRow(search);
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

PageFrame::Mode PageFrame::mode() const {
    switch (editor_.state()) {
        case session::reg::RecordEditor::State::Inserting:
            return Mode::New;
        case session::reg::RecordEditor::State::Editing:
            return Mode::Changing;
        default:
            return Mode::Browsing;
    }
}

void PageFrame::showMode(session::reg::RecordEditor::State state) {
    const Mode mode = state == session::reg::RecordEditor::State::Inserting  ? Mode::New
                      : state == session::reg::RecordEditor::State::Editing ? Mode::Changing
                                                                             : Mode::Browsing;
    Btn_Rol->setEnabled(mode == Mode::Browsing);
    for (QWidget* field : fields_)
        field->setEnabled(mode == Mode::New || (mode == Mode::Changing && !keyFields_.contains(field)));
}

void PageFrame::insertRow() {
    // A page starts a new row from any mode, its fields emptied.
    editor_.cancel();
    editor_.beginInsert();
    proposeNew();
    newFocusField()->setFocus(Qt::OtherFocusReason);
}

void PageFrame::changeRow() {
    if (fieldDate(keyDateField()) == core::kNullDate) return;
    // Any row the page shows may be changed, a new one too.
    editor_.browse();
    editor_.beginEdit();
    firstChangeField()->setFocus(Qt::OtherFocusReason);
}

void PageFrame::cancel() {
    editor_.cancel();
    afterCancel();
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
    if (!editor_.open()) return false;
    // The page's checks, then (the owner checked) the replace question when the key is stored.
    editor_.storeReady = [this] {
        if (!ownerChecked(OwnerStep::Save)) return false;
        try {
            if (keyStored() &&
                !core::ui().question(replaceTitle(), QStringLiteral("Ya existe un registro a esta fecha, desea reemplazarlo?"),
                                     false))
                return false;
        } catch (const core::DbError&) {
            // The same statement runs again inside the save, which reports it.
        }
        return true;
    };
    const bool saved = editor_.save([this](core::Database& db) {
        deleteKey(db, false);
        insert(db);
    });
    if (saved) cancel();
    return saved;
}

void PageFrame::deleteKey(core::Database& db, bool removing) {
    const Condition key = removing ? deleteCondition() : keyCondition();
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table(), key.where));
    key.bind(q);
    q.exec();
}

void PageFrame::done(int result) {
    // Its exit button hides the page without a close: not while its export runs.
    if (session::RunningForm::refuseWhileRunning(this)) return;
    if (!session::reg::mayClose(windowTitle(), editor_.hasUnsavedChanges(), [this] { return save(); })) return;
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
    // The key shown is deleted whatever the mode.
    editor_.storeReady = [this] { return ownerChecked(OwnerStep::Delete); };
    return editor_.remove(deleteTitle(), deleteQuestion(), [this](core::Database& db) { deleteKey(db, true); }, false,
                          session::reg::RecordEditor::DeleteFrom::AnyState);
}

}  // namespace real_estate
