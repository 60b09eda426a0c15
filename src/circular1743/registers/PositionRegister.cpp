#include "circular1743/registers/PositionRegister.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "circular1743/registers/PositionEntryDialog.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/GridCursor.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/UnsavedChanges.h"
#include "session/shell/RunningForm.h"

namespace circular1743 {

namespace {

using State = session::reg::RecordEditor::State;

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setToolTip(hint);
    return b;
}

QAction* popup(QTableView* grid, const char* name, const QString& caption) {
    auto* a = new QAction(caption, grid);
    a->setObjectName(QString::fromLatin1(name));
    grid->addAction(a);
    return a;
}

// The portfolios the user's profile offers, each code once; the profile's own messages leave none.
QStringList profilePortfolios() {
    QList<session::CompanyPortfolio> pairs;
    QStringList codes;
    try {
        if (session::consolidationPairs(DM_Variables_Menu().sperfil_usuario,
                                        DM_Variables_Menu().sEmpresa_Usuario, pairs))
            for (const session::CompanyPortfolio& p : pairs)
                codes << p.cartera.trimmed();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    codes.removeDuplicates();
    std::sort(codes.begin(), codes.end());
    return codes;
}

QString cleaned(const QString& text) {
    return DM_Comun().ValidaCaracteresCirculares(text);
}

}  // namespace

std::vector<session::reg::Column> positionFields(std::initializer_list<session::reg::Column> own,
                                                 FundPlace place) {
    using core::FieldType;
    std::vector<session::reg::Column> fields{
        {place == FundPlace::None ? "TIPO_OPERACION" : "INSTRUMENTO", FieldType::String, 5},
        {"FOLIO_OPERACION", FieldType::Float},
        {"ITEM_OPERACION", FieldType::Float},
        {"FECHA_COMPRA", FieldType::Date},
        {"FECHA_VENCIMIENTO", FieldType::Date},
        {"PLAZO", FieldType::Float},
        {"CONTRAPARTE", FieldType::String, 10},
        {"NOMBRE_CONTRAPARTE", FieldType::String, 60},
        {"NACIONALIDAD", FieldType::String, 2},
        {"RELACIONADO", FieldType::String, 2},
        {"CLASIF_RIESGO", FieldType::String, 5},
    };
    const std::initializer_list<session::reg::Column> fund{
        {"ACTIVO_RESERVA_FONDO", FieldType::String, 2},
        {"FONDO", FieldType::String, 10},
        {"NOMBRE_FONDO", FieldType::String, 30},
    };
    if (place == FundPlace::None) {
        fields.pop_back();  // the risk classification
        fields.insert(fields.end(), own);
        return fields;
    }
    const bool last = place == FundPlace::Last;
    fields.insert(fields.end(), last ? own : fund);
    fields.insert(fields.end(), last ? fund : own);
    return fields;
}

std::vector<PositionGridColumn> operationGrid(std::initializer_list<PositionGridColumn> own) {
    std::vector<PositionGridColumn> grid{
        {"INSTRUMENTO", "Instrumento"},       {"FOLIO_OPERACION", "Folio~Operación"},
        {"ITEM_OPERACION", "Item~Operación"}, {"FECHA_COMPRA", "Fecha~Compra"},
        {"FECHA_VENCIMIENTO", "Fecha~Vcto."}, {"PLAZO", "Plazo"},
        {"CONTRAPARTE", "Contraparte"},       {"NOMBRE_CONTRAPARTE", "Nombre~Contraparte"},
        {"NACIONALIDAD", "Nacionalidad"},
    };
    grid.insert(grid.end(), own);
    return grid;
}

std::vector<PositionGridColumn> forwardGrid(std::initializer_list<PositionGridColumn> own) {
    std::vector<PositionGridColumn> grid = operationGrid({
        {"CLASIF_RIESGO", "Clasificación~de Riesgo"},
        {"RELACIONADO", "Relacionado"},
        {"ACTIVO_RESERVA_FONDO", "Activo Respalda Reserva~Valor de fondo"},
        {"FONDO", "Fondo"},
        {"NOMBRE_FONDO", "Nombre Fondo"},
    });
    grid.insert(grid.end(), own);
    return grid;
}

PositionRegisterWindow::PositionRegisterWindow(const PositionType& type, QWidget* parent)
    : QDialog(parent), type_(type), rows_(QString::fromLatin1(type.listName)) {
    setObjectName(QString::fromLatin1(type.windowName));
    setWindowTitle(QString::fromUtf8(type.caption));
    session::reg::defineFields(rows_, type.fields);

    Combo_Cartera = session::reg::lookupField(this, QStringLiteral("Combo_Cartera"),
                                              QStringLiteral("Cartera"), QStringLiteral("Carteras"));
    Combo_Cartera->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(Combo_Cartera->lineEdit());
    EdFecha = session::fields::dateField(this, QStringLiteral("EdFecha"), QStringLiteral("Fecha Cierre"));
    BTN_Buscar = button(this, "BTN_Buscar", QStringLiteral("&Buscar"), QStringLiteral("Buscar Registros"));
    BTN_Insertar = button(this, "BTN_Insertar", QStringLiteral("&Nuevo"),
                          QStringLiteral("Insertar | Inserta nuevo registro en la tabla"));
    EditarCia = button(this, "EditarCia", QString(), QStringLiteral("Editar"));
    EditarCia->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    SpeedButton1 = button(this, "SpeedButton1", QStringLiteral("&Grabar"), QStringLiteral("Grabar Datos"));
    BTN_Cancela = button(this, "BTN_Cancela", QStringLiteral("&Cancelar"), QStringLiteral("Cancelar Datos"));
    BTN_Eliminar = button(this, "BTN_Eliminar", QStringLiteral("&Eliminar"),
                          QStringLiteral("Eliminar |Elimina Registros de la tabla"));
    BTN_Salir = button(this, "BTN_Salir", QStringLiteral("&Salir"), QString());

    wwDBGrid1 = new QTableView(this);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    wwDBGrid1->setToolTip(QStringLiteral("Click Derecho Insertar, Modificar, Eliminar Detalle"));
    wwDBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    wwDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* model = new reports::MemTableModel(rows_, wwDBGrid1);
    for (const PositionGridColumn& c : type.grid)
        model->setColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
    wwDBGrid1->setModel(model);
    // The grid shows the type's columns in its order; the other fields are held, not shown.
    QHeaderView* header = wwDBGrid1->horizontalHeader();
    for (int f = 0; f < rows_.fieldCount(); ++f)
        wwDBGrid1->setColumnHidden(f, true);
    int place = 0;
    for (const PositionGridColumn& c : type.grid) {
        const int field = rows_.fieldIndex(QString::fromLatin1(c.field));
        wwDBGrid1->setColumnHidden(field, false);
        header->moveSection(header->visualIndex(field), place++);
    }
    session::reg::followCurrentRow(wwDBGrid1, rows_);
    Insertar1 = popup(wwDBGrid1, "Insertar1", QStringLiteral("Insertar"));
    Modificar1 = popup(wwDBGrid1, "Modificar1", QStringLiteral("Modificar"));
    Eliminar1 = popup(wwDBGrid1, "Eliminar1", QStringLiteral("Eliminar"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Cartera"), this));
    top->addWidget(Combo_Cartera);
    top->addWidget(new QLabel(QStringLiteral("Fecha Cierre "), this));
    top->addWidget(EdFecha);
    top->addStretch();
    layout->addLayout(top);
    bar_ = new QHBoxLayout;
    for (QPushButton* b : {BTN_Buscar, BTN_Insertar, EditarCia, SpeedButton1, BTN_Cancela, BTN_Eliminar})
        bar_->addWidget(b);
    bar_->addStretch();
    bar_->addWidget(BTN_Salir);
    layout->addLayout(bar_);
    layout->addWidget(wwDBGrid1, 1);

    connect(BTN_Buscar, &QPushButton::clicked, this, &PositionRegisterWindow::BTN_BuscarClick);
    connect(BTN_Insertar, &QPushButton::clicked, this, &PositionRegisterWindow::BTN_InsertarClick);
    connect(EditarCia, &QPushButton::clicked, this, &PositionRegisterWindow::EditarCiaClick);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BTN_Cancela, &QPushButton::clicked, this, &PositionRegisterWindow::BTN_CancelaClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &PositionRegisterWindow::BTN_EliminarClick);
    // A load of the window lets its events through: leaving waits for its end.
    connect(BTN_Salir, &QPushButton::clicked, this, [this] {
        if (!session::RunningForm::refuseWhileRunning(this))
            reject();
    });
    connect(Insertar1, &QAction::triggered, this, &PositionRegisterWindow::Insertar1Click);
    connect(Modificar1, &QAction::triggered, this, &PositionRegisterWindow::Modificar1Click);
    connect(Eliminar1, &QAction::triggered, this, &PositionRegisterWindow::Eliminar1Click);
    connect(wwDBGrid1, &QTableView::doubleClicked, this, &PositionRegisterWindow::Modificar1Click);

    editor_.show = [this](State state) { showState(state); };
    editor_.clear = [this] { clearKey(); };
    editor_.validate = [this] { return session::fields::checkField(EdFecha, windowTitle()); };
    editor_.hasUnsavedChanges = [this] { return unsaved_; };
    session::reg::fillLookup(Combo_Cartera, profilePortfolios());
    clearKey();
    showState(State::Empty);
}

QPushButton* PositionRegisterWindow::addButton(const char* name, const QString& caption, const QString& hint,
                                               bool newRegisterOnly) {
    QPushButton* b = button(this, name, caption, hint);
    bar_->insertWidget(bar_->count() - 2, b);
    if (newRegisterOnly) {
        b->setEnabled(false);
        newRegisterOnly_ << b;
    }
    return b;
}

void PositionRegisterWindow::newRegisterOnly(bool enabled) {
    for (QPushButton* b : newRegisterOnly_)
        b->setEnabled(enabled);
}

void PositionRegisterWindow::rowsAppended(int count) {
    unsaved_ = unsaved_ || count > 0;
    refreshGrid(rows_.isEmpty() ? -1 : 0);
}

bool PositionRegisterWindow::deleteStoredRegister() {
    return session::reg::saveAtomically([this](core::Database& db) { deleteRegister(db); });
}

void PositionRegisterWindow::cutTexts() {
    for (const session::reg::Column& c : type_.fields) {
        core::FieldRef field = rows_.field(QString::fromLatin1(c.name));
        if (c.type == core::FieldType::String && c.size > 0 && !field.isNull() &&
            field.asString().size() > c.size)
            field.setAsString(field.asString().left(c.size));
    }
}

PositionRegisterWindow::~PositionRegisterWindow() {
    // The date box losing the focus as the window goes would report to a window half gone.
    EdFecha->disconnect(this);
}

TDateTime PositionRegisterWindow::fechaProceso() const {
    return session::reg::fieldDate(EdFecha);
}

QString PositionRegisterWindow::cartera() const {
    return Combo_Cartera->currentText().trimmed();
}

void PositionRegisterWindow::showState(State state) {
    const bool open = state == State::Inserting || state == State::Editing;
    const bool key = state == State::Inserting && keyOpen_;
    Combo_Cartera->setEnabled(key);
    EdFecha->setEnabled(key);
    BTN_Buscar->setEnabled(state == State::Empty || (state == State::Browse && searchOpen_));
    for (QAction* a : {Insertar1, Modificar1, Eliminar1})
        a->setEnabled(open);
}

void PositionRegisterWindow::clearKey() {
    Combo_Cartera->setCurrentIndex(-1);
    Combo_Cartera->setEditText(QString());
    EdFecha->clear();
    rows_.clear();
    unsaved_ = false;
    refreshGrid(-1);
}

void PositionRegisterWindow::fixKey() {
    keyOpen_ = false;
    showState(editor_.state());
}

int PositionRegisterWindow::currentRow() const {
    const QModelIndex index = wwDBGrid1->currentIndex();
    return index.isValid() && index.row() < rows_.recordCount() ? index.row() : -1;
}

void PositionRegisterWindow::refreshGrid(int current) {
    static_cast<reports::MemTableModel*>(wwDBGrid1->model())->refresh();
    wwDBGrid1->setCurrentIndex(current < 0 ? QModelIndex() : wwDBGrid1->model()->index(current, 0));
}

void PositionRegisterWindow::BTN_BuscarClick() {
    if (!BTN_Buscar->isEnabled())
        return;
    rows_.clear();
    refreshGrid(-1);
    session::SearchQuery search;
    search.caption = QStringLiteral("Busqueda de Valores Archivo Tipo %1").arg(type_.number);
    // Every company's registers: the pick then reads the user's company's rows alone.
    search.sql = QStringLiteral(
                     "SELECT DISTINCT Cartera, Fecha_Proceso AS \"Fecha Proceso\" FROM %1"
                     " ORDER BY Cartera, Fecha_Proceso")
                     .arg(QString::fromLatin1(type_.table));
    search.dateColumns = {QStringLiteral("Fecha Proceso")};
    const std::optional<QVariantList> chosen = session::searchRow(search);
    if (!chosen || chosen->size() < 2)
        return;
    newRegisterOnly(false);
    Combo_Cartera->setEditText(chosen->at(0).toString().trimmed());
    EdFecha->setText(session::reg::dateText(chosen->at(1).toDouble()));
    try {
        session::reg::FilteredSql read;
        read.sql = QStringLiteral(
                       "SELECT %1 FROM %2 WHERE Empresa = :empresa AND Cartera = :cartera"
                       " AND Fecha_Proceso = :fecha")
                       .arg(session::reg::columnNames(type_.fields).join(QStringLiteral(", ")),
                            QString::fromLatin1(type_.table));
        read.params = keyParams();
        read.days = {{QStringLiteral(":fecha"), fechaProceso()}};
        session::reg::readRows(rows_, type_.fields, read);
    } catch (const core::DbError& error) {
        rows_.clear();
        DM_Comun().ShowError(error);
    }
    unsaved_ = false;
    refreshGrid(rows_.isEmpty() ? -1 : 0);
    // A register the user's company has no rows in leaves the window as it was.
    if (rows_.isEmpty())
        return;
    searchOpen_ = true;
    editor_.browse();
}

core::Params PositionRegisterWindow::keyParams() const {
    // The key as it is stored: cleaned like every text the register writes.
    return {{QStringLiteral(":empresa"), cleaned(DM_Variables_Menu().sEmpresa_Usuario)},
            {QStringLiteral(":cartera"), cleaned(cartera())}};
}

void PositionRegisterWindow::BTN_InsertarClick() {
    if (currentRow() >= 0 && !Combo_Cartera->isEnabled() &&
        !core::ui().question(windowTitle(), QStringLiteral("Desea Perder Valores en Pantalla "), false))
        return;
    editor_.cancel();
    keyOpen_ = true;
    editor_.beginInsert();
    newRegisterOnly(true);
    Combo_Cartera->setFocus();
}

void PositionRegisterWindow::EditarCiaClick() {
    if (currentRow() < 0)
        return;
    keyOpen_ = false;
    newRegisterOnly(false);
    if (!editor_.beginEdit())
        showState(editor_.state());
}

void PositionRegisterWindow::Insertar1Click() {
    if (!Insertar1->isEnabled() || cartera().isEmpty())
        return;
    fixKey();
    newRegisterOnly(false);
    if (enterRow(-1))
        refreshGrid(rows_.recordCount() - 1);
}

void PositionRegisterWindow::Modificar1Click() {
    const int row = currentRow();
    if (row < 0 || !Modificar1->isEnabled() || cartera().isEmpty())
        return;
    for (const QString& field : type_.modifyNeeds)
        if (rows_.at(row, field).isNull())
            return;
    fixKey();
    newRegisterOnly(false);
    if (enterRow(row))
        refreshGrid(row);
}

void PositionRegisterWindow::Eliminar1Click() {
    const int row = currentRow();
    if (row < 0 || !Eliminar1->isEnabled() || cartera().isEmpty() || rows_.at(row, type_.code).isNull())
        return;
    if (!core::ui().question(windowTitle(), QStringLiteral("Esta Seguro de borrar el Registro?"), false))
        return;
    rows_.setRecNo(row + 1);
    rows_.deleteRow();
    unsaved_ = true;
    refreshGrid(std::min(row, rows_.recordCount() - 1));
}

bool PositionRegisterWindow::enterRow(int row) {
    std::unique_ptr<PositionEntryDialog> dialog;
    try {
        dialog = entryDialog();
        dialog->openLists();
        if (row >= 0) {
            rows_.setRecNo(row + 1);
            dialog->campos().show(rows_);
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    if (session::execModal(*dialog) != QDialog::Accepted)
        return false;
    if (row < 0) {
        rows_.append();
    } else {
        rows_.setRecNo(row + 1);
        rows_.edit();
    }
    dialog->campos().store(rows_);
    core::FieldRef code = rows_.field(type_.code);
    code.setAsString(cleaned(code.asString()));
    cutTexts();
    rows_.post();
    unsaved_ = true;
    return true;
}

bool PositionRegisterWindow::SpeedButton1Click() {
    if (currentRow() < 0 || cartera().isEmpty() || !Insertar1->isEnabled())
        return false;
    if (!editor_.save([this](core::Database& db) { writeRegister(db); }))
        return false;
    unsaved_ = false;
    searchOpen_ = false;
    showState(editor_.state());
    // A new register whose rows all came from the type's own load keeps its key open.
    Combo_Cartera->setEnabled(keyOpen_);
    EdFecha->setEnabled(keyOpen_);
    core::ui().information(windowTitle(), QStringLiteral(" Valores Grabados con Exito "));
    // A second save, edit or deletion needs a row picked again.
    refreshGrid(-1);
    return true;
}

void PositionRegisterWindow::writeRegister(core::Database& db) {
    const QString table = QString::fromLatin1(type_.table);
    const TDateTime fecha = fechaProceso();
    // One transaction: the stored register is replaced whole or kept as it was.
    deleteRegister(db);
    core::Query insert = db.query();
    insert.prepare(session::reg::insertStatement(
        table,
        QStringList{QStringLiteral("Empresa"), QStringLiteral("Cartera"), QStringLiteral("Fecha_Proceso")} +
            session::reg::columnNames(type_.fields)));
    // Texts cut to their widths before they are cleaned.
    const auto text = [this](const session::reg::Column& c, const QString& value) {
        const QString cut = c.size > 0 ? value.left(c.size) : value;
        return type_.uncleaned.contains(QString::fromLatin1(c.name)) ? cut : cleaned(cut);
    };
    const core::Params key = keyParams();
    for (int row : rows_.rows()) {
        insert.bind(QStringLiteral(":Empresa"), key[0].second);
        insert.bind(QStringLiteral(":Cartera"), key[1].second);
        insert.bindDate(QStringLiteral(":Fecha_Proceso"), fecha);
        session::reg::bindColumns(insert, rows_, row, type_.fields, text);
        insert.exec();
    }
}

void PositionRegisterWindow::deleteRegister(core::Database& db) {
    core::Query q = db.query();
    q.prepare(QStringLiteral(
                  "DELETE FROM %1 WHERE Fecha_Proceso = :fecha AND Empresa = :empresa AND Cartera = :cartera")
                  .arg(QString::fromLatin1(type_.table)));
    q.bindAll(keyParams());
    q.bindDate(QStringLiteral(":fecha"), fechaProceso());
    q.exec();
}

void PositionRegisterWindow::BTN_CancelaClick() {
    searchOpen_ = true;
    newRegisterOnly(false);
    editor_.cancel();
}

void PositionRegisterWindow::BTN_EliminarClick() {
    if (currentRow() < 0 || cartera().isEmpty())
        return;
    const QString question =
        QStringLiteral("Esta Seguro de borrar Valores Para Parte %1  con Fecha ").arg(type_.number) +
        EdFecha->text();
    const auto remove = [this](core::Database& db) { deleteRegister(db); };
    searchOpen_ = true;
    if (!editor_.remove(windowTitle(), question, remove, false,
                        session::reg::RecordEditor::DeleteFrom::AnyState))
        return;
    newRegisterOnly(false);
    core::ui().information(windowTitle(), QStringLiteral(" Valores Eliminados "));
}

void PositionRegisterWindow::done(int result) {
    if (!session::reg::mayClose(windowTitle(), unsaved_, [this] { return SpeedButton1Click(); }))
        return;
    QDialog::done(result);
}

}  // namespace circular1743
