// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/params/TFrmMatrizVersion.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dialogs/TwoListPicker.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/UnsavedChanges.h"
#include "tsa/params/MatrixRowsModel.h"
#include "tsa/params/WindowButtons.h"

namespace tsa::params {

using State = session::reg::RecordEditor::State;
using session::reg::refuse;

namespace {

const QString kNoDefault =
    QStringLiteral("No existe proceso definido por defecto para TSA (PROC-TSA,P_DEFECTO)");
const QString kNotSaved = QStringLiteral("\nNo se Grabará Registro");

QPushButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    return b;
}

// The code list of the branch, with each code's description beside it.
void fillCodes(QComboBox* combo, const QString& codGeneral) {
    const QString kept = combo->currentText();
    auto* model = new QStandardItemModel(0, 2, combo);
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Descripción (%1)").arg(codGeneral)});
    model->appendRow({new QStandardItem(QString()), new QStandardItem(QString())});
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT Cod_Detail, Desc_Detail FROM YQ_SYS_COD_DET WHERE Cod_General = :lista ORDER BY Cod_Detail"));
    q.bind(QStringLiteral(":lista"), codGeneral);
    q.exec();
    while (q.next()) {
        model->appendRow(
            {new QStandardItem(q.asString(0).trimmed()), new QStandardItem(q.asString(1).trimmed())});
    }
    combo->setModel(model);
    auto* view = new QTableView(combo);
    view->horizontalHeader()->setVisible(true);
    view->verticalHeader()->setVisible(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    combo->setView(view);
    view->setColumnWidth(0, 13 * 8);
    view->setColumnWidth(1, 60 * 6);
    combo->setEditText(kept);
}

}  // namespace

bool cbrContext() {
    return DM_Variables_Menu().sLlamado_Desde == QStringLiteral("SUPERINTENDENCIA CBR");
}

TFrmMatrizVersion::TFrmMatrizVersion(MaintainerOptions options, QWidget* parent)
    : QWidget(parent), Tbl_Filas(options.rowsName), options_(std::move(options)) {
    setObjectName(options_.formName);
    setWindowTitle(options_.caption);
    defineRows(Tbl_Filas, options_.table.columns);
    build();
    editor_.show = [this](State s) { showState(s); };
    editor_.clear = [this] { clearScreen(); };
    editor_.validate = [this] { return validate(); };
    editor_.hasUnsavedChanges = [this] { return model_->changed(); };
    showState(State::Empty);
}

TFrmMatrizVersion::~TFrmMatrizVersion() {
    // The grid and its model read the memory table, which goes before the window's children do.
    delete Grilla;
    delete model_;
}

void TFrmMatrizVersion::build() {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildTools());
    layout->addLayout(buildKeys());
    buildYearsAndCaption(layout);
    buildRows(layout);
    connectEditCycle(this);
    connect(btnCC, &QToolButton::clicked, this, &QWidget::close);
}

// The edit cycle's buttons and the close button.
QHBoxLayout* TFrmMatrizVersion::buildTools() {
    auto* tools = new QHBoxLayout;
    BTN_Insertar = toolButton(this, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Insertar"));
    BTN_Eliminar = toolButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar"));
    BTN_Modificar =
        toolButton(this, "BTN_Modificar", QStringLiteral("Modificar"), QStringLiteral("Modificar"));
    BTN_Confirma = toolButton(this, "BTN_Confirma", QStringLiteral("Grabar"), QStringLiteral("Grabar"));
    BTN_Cancela = toolButton(this, "BTN_Cancela", QStringLiteral("Cancela"), QString());
    for (QPushButton* b : {BTN_Insertar, BTN_Eliminar, BTN_Modificar, BTN_Confirma, BTN_Cancela})
        tools->addWidget(b);
    tools->addStretch();
    btnCC = new QToolButton(this);
    btnCC->setObjectName(QStringLiteral("btnCC"));
    btnCC->setText(QStringLiteral("X"));
    btnCC->setAutoRaise(true);
    tools->addWidget(btnCC);
    return tools;
}

// The version's key: process, instrument or code fields, dates, and the search button.
QGridLayout* TFrmMatrizVersion::buildKeys() {
    auto* keys = new QGridLayout;
    Label_Proceso = new QLabel(QStringLiteral("Proceso:"), this);
    Label_Proceso->setObjectName(QStringLiteral("Label_Proceso"));
    ed_Cod_proceso = session::reg::lookupField(this, QStringLiteral("ed_Cod_proceso"),
                                               QStringLiteral("Proceso"), options_.notInListTitle);
    ed_Cod_proceso->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(ed_Cod_proceso->lineEdit());
    keys->addWidget(Label_Proceso, 0, 0);
    keys->addWidget(ed_Cod_proceso, 0, 1);
    int row = 1;
    BTN_Busca = new QPushButton(QStringLiteral("..."), this);
    BTN_Busca->setObjectName(options_.searchButtonName);
    if (options_.searchButtonName == QStringLiteral("BTN_Busca_Castigos"))
        BTN_Busca->setToolTip(QStringLiteral("Buscar Registros"));
    if (options_.table.keyedByInstrument) {
        EdInstrumento = session::reg::lookupField(this, QStringLiteral("EdInstrumento"),
                                                  QStringLiteral("Instrumento"), options_.notInListTitle);
        EdInstrumento->lineEdit()->setMaxLength(10);
        session::reg::keepUpperCase(EdInstrumento->lineEdit());
        session::reg::fillLookup(EdInstrumento, instrumentCodes());
        keys->addWidget(new QLabel(QStringLiteral("Instrumento :"), this), row, 0);
        keys->addWidget(EdInstrumento, row, 1);
        keys->addWidget(BTN_Busca, row, 2);
        ++row;
    }
    edFechaDesde =
        session::fields::dateField(this, QStringLiteral("edFechaDesde"), QStringLiteral("Fecha Desde"));
    edFechaHasta =
        session::fields::dateField(this, QStringLiteral("edFechaHasta"), QStringLiteral("Fecha Hasta"));
    for (const KeyCode& k : options_.table.keyCodes) {
        QComboBox* field = keyCodeField(k);
        keys->addWidget(new QLabel(k.label, this), row, 0);
        keys->addWidget(field, row, 1);
        keyCodeFields.push_back(field);
        ++row;
    }
    keys->addWidget(new QLabel(options_.startLabel, this), row, 0);
    keys->addWidget(edFechaDesde, row, 1);
    if (!options_.table.keyedByInstrument)
        keys->addWidget(BTN_Busca, row, 2);
    auto* endLabel = new QLabel(QStringLiteral("Fecha Hasta"), this);
    keys->addWidget(endLabel, row + 1, 0);
    keys->addWidget(edFechaHasta, row + 1, 1);
    endLabel->setVisible(options_.table.withEnd);
    edFechaHasta->setVisible(options_.table.withEnd);
    return keys;
}

QComboBox* TFrmMatrizVersion::keyCodeField(const KeyCode& k) {
    QComboBox* field = k.refusal.isEmpty()
                           ? session::reg::lookupField(this, k.objectName, k.kind, options_.notInListTitle)
                           : session::reg::lookupField(this, k.objectName);
    if (!k.refusal.isEmpty())
        connect(field->lineEdit(), &QLineEdit::editingFinished, field, [this, field, refusal = k.refusal] {
            const QString code = field->currentText().trimmed();
            if (code.isEmpty() || field->findText(code, Qt::MatchFixedString) >= 0)
                return;
            core::ui().error(options_.notInListTitle, refusal);
            field->setEditText(QString());
        });
    field->lineEdit()->setMaxLength(k.width);
    session::reg::keepUpperCase(field->lineEdit());
    session::reg::fillLookup(field, generalCodes(k.codeList));
    return field;
}

void TFrmMatrizVersion::buildYearsAndCaption(QVBoxLayout* layout) {
    if (options_.table.withYears) {
        grpAnos =
            new QGroupBox(QStringLiteral(" Años desde la fecha de proceso para considerar Prepago "), this);
        auto* years = new QHBoxLayout(grpAnos);
        edAnos_emi_desde = session::fields::numberField(grpAnos, QStringLiteral("edAnos_emi_desde"),
                                                        QStringLiteral("Años Desde"));
        edAnos_emi_hasta = session::fields::numberField(grpAnos, QStringLiteral("edAnos_emi_hasta"),
                                                        QStringLiteral("Años Hasta"));
        years->addWidget(new QLabel(QStringLiteral("Años Desde "), grpAnos));
        years->addWidget(edAnos_emi_desde);
        years->addWidget(new QLabel(QStringLiteral("Años Hasta"), grpAnos));
        years->addWidget(edAnos_emi_hasta);
        layout->addWidget(grpAnos);
    }
    if (!options_.gridCaption.isEmpty()) {
        gridCaption_ = new QLabel(options_.gridCaption, this);
        layout->addWidget(gridCaption_);
    }
}

// The version's rows: a grid, or the two instrument lists.
void TFrmMatrizVersion::buildRows(QVBoxLayout* layout) {
    model_ = new MatrixRowsModel(Tbl_Filas, options_.table.columns, this);
    if (options_.editor == MaintainerOptions::Editor::InstrumentLists) {
        Listas = new session::TwoListPicker(this);
        Listas->setObjectName(QStringLiteral("Listas"));
        Listas->Lista_Disponibles->setObjectName(QStringLiteral("ListSource"));
        Listas->Lista_Seleccionados->setObjectName(QStringLiteral("ListTarget"));
        layout->addWidget(Listas, 1);
    } else {
        Grilla = new QTableView(this);
        Grilla->setObjectName(QStringLiteral("Grilla"));
        Grilla->setModel(model_);
        Grilla->setItemDelegate(new MatrixCellDelegate(Grilla));
        Grilla->setEditTriggers(QAbstractItemView::AllEditTriggers);
        Grilla->setSelectionBehavior(QAbstractItemView::SelectItems);
        Grilla->installEventFilter(this);
        for (int c = 0; c < model_->columnCount(); ++c) {
            Grilla->setColumnWidth(c, model_->column(c).width * 8);
            Grilla->setColumnHidden(c, model_->column(c).hidden);
        }
        PopupGrilla = new QMenu(Grilla);
        PopupGrilla->setObjectName(QStringLiteral("PopupGrilla"));
        Grilla->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Grilla, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& at) { PopupGrilla->popup(Grilla->viewport()->mapToGlobal(at)); });
        if (options_.editor == MaintainerOptions::Editor::Grid)
            addPopupEntry("Elimina1", options_.rowRemovalCaption, [this] { Elimina1Click(); });
        layout->addWidget(Grilla, 1);
    }
}

void TFrmMatrizVersion::addPopupEntry(QAction* action) {
    PopupGrilla->addAction(action);
    addAction(action);
}

void TFrmMatrizVersion::addPopupEntry(const char* name, const QString& caption,
                                      const std::function<void()>& handler) {
    auto* action = new QAction(caption, PopupGrilla);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, handler);
    addPopupEntry(action);
}

int TFrmMatrizVersion::rowWithBounds(const QString& lower, const QString& lowerMissing, const QString& upper,
                                     const QString& upperMissing) {
    const int row = currentGridRow();
    const int stored = row < 0 ? -1 : model_->storedRow(row);
    if (stored < 0 || Tbl_Filas.at(stored, lower).isNull()) {
        refuse(windowTitle(), lowerMissing);
        return -1;
    }
    if (Tbl_Filas.at(stored, upper).isNull()) {
        refuse(windowTitle(), upperMissing);
        return -1;
    }
    return stored;
}

bool configureProcessCode(QWidget* window, QLabel* label, QComboBox* combo, bool defaultAlways) {
    try {
        if (cbrContext()) {
            fillCodes(combo, QStringLiteral("ESCENARIO"));
            label->setText(QStringLiteral("Escenario:"));
            label->setVisible(true);
            combo->setVisible(true);
            return true;
        }
        fillCodes(combo, QStringLiteral("TIPPROC"));
        label->setText(QStringLiteral("Proceso:"));
        QString defecto;
        if (!DM_Comun().Busca_param_proceso(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"),
                                            defecto)) {
            core::ui().information(window->windowTitle(), kNoDefault);
            return false;
        }
        DM_Global_Var().sTipo_Proceso_TSA = defecto.trimmed();
        if (defaultAlways || combo->currentText().trimmed().isEmpty())
            combo->setEditText(defecto.trimmed());
        bool ejecuta = false, inserta = false, elimina = false, modifica = false;
        DM_Comun().valida_permiso(DM_Variables_Menu().sEmpresa_Usuario, DM_Variables_Menu().sperfil_usuario,
                                  QStringLiteral("XJV_MD_90_01"), ejecuta, inserta, elimina, modifica);
        label->setVisible(ejecuta);
        combo->setVisible(ejecuta);
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

bool TFrmMatrizVersion::configureContext() {
    if (configured_)
        return true;
    configured_ = true;
    if (!options_.table.withProcess) {
        Label_Proceso->hide();
        ed_Cod_proceso->hide();
        return true;
    }
    return configureProcessCode(this, Label_Proceso, ed_Cod_proceso, false);
}

void TFrmMatrizVersion::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!configured_ && !configureContext()) {
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TFrmMatrizVersion::closeEvent(QCloseEvent* event) {
    session::reg::askBeforeClose(event, windowTitle(), editor_, [this] { return BTN_ConfirmaClick(); });
}

void TFrmMatrizVersion::setCode(const QString& code) {
    ed_Cod_proceso->setEditText(code.trimmed().toUpper());
}

QString TFrmMatrizVersion::code() const {
    return ed_Cod_proceso->currentText().trimmed().toUpper();
}

VersionKey TFrmMatrizVersion::currentKey() const {
    VersionKey key;
    key.proceso = code();
    key.desde = session::reg::fieldDate(edFechaDesde);
    key.hasta = session::reg::fieldDate(edFechaHasta);
    if (EdInstrumento != nullptr)
        key.instrumento = EdInstrumento->currentText().trimmed().toUpper();
    for (QComboBox* field : keyCodeFields)
        key.codes << field->currentText().trimmed().toUpper();
    if (!options_.table.withEnd)
        key.hasta = 0;
    return key;
}

Years TFrmMatrizVersion::currentYears() const {
    if (!options_.table.withYears)
        return {};
    return {session::fields::numberOf(edAnos_emi_desde).value_or(0),
            session::fields::numberOf(edAnos_emi_hasta).value_or(0)};
}

void TFrmMatrizVersion::showState(State state) {
    const bool open = state == State::Inserting || state == State::Editing;
    edFechaDesde->setReadOnly(state != State::Inserting);
    edFechaHasta->setReadOnly(!open);
    if (EdInstrumento != nullptr)
        EdInstrumento->setEnabled(state == State::Inserting);
    for (QComboBox* field : keyCodeFields)
        field->setEnabled(state == State::Inserting);
    if (grpAnos != nullptr) {
        edAnos_emi_desde->setReadOnly(!open);
        edAnos_emi_hasta->setReadOnly(!open);
    }
    if (options_.searchDisabledDuringEdit)
        BTN_Busca->setEnabled(!open);
    if (Listas != nullptr) {
        for (QPushButton* b :
             {Listas->BtnAgregar, Listas->BtnAgregarTodos, Listas->BtnQuitar, Listas->BtnQuitarTodos})
            b->setEnabled(open);
        Listas->Lista_Disponibles->setEnabled(open);
        Listas->Lista_Seleccionados->setEnabled(open);
    }
    model_->setEditable(open && options_.editor == MaintainerOptions::Editor::Grid);
}

void TFrmMatrizVersion::refreshRows() {
    model_->reload();
    if (Listas != nullptr)
        loadInstrumentLists();
    if (Grilla != nullptr && model_->rowCount() > 0)
        Grilla->setCurrentIndex(model_->index(0, 0));
    rowsShown();
}

void TFrmMatrizVersion::clearScreen() {
    edFechaDesde->clear();
    edFechaHasta->clear();
    if (EdInstrumento != nullptr)
        EdInstrumento->setEditText(QString());
    for (QComboBox* field : keyCodeFields)
        field->setEditText(QString());
    if (grpAnos != nullptr) {
        edAnos_emi_desde->setText(QStringLiteral("0"));
        edAnos_emi_hasta->setText(QStringLiteral("0"));
    }
    if (!(deleting_ && options_.rowsStayAfterDelete)) {
        Tbl_Filas.clear();
        model_->reload();
        if (Listas != nullptr)
            Listas->setItems({}, {});
    }
}

bool TFrmMatrizVersion::codeGiven() {
    if (!options_.table.withProcess || !code().isEmpty())
        return true;
    core::ui().information(windowTitle(), QStringLiteral("Debe indicar código ") + Label_Proceso->text());
    return false;
}

void TFrmMatrizVersion::loadInstrumentLists() {
    QStringList chosen;
    for (int r : Tbl_Filas.rows())
        chosen << Tbl_Filas.at(r, QStringLiteral("INSTRUMENTO")).asString();
    const VersionKey key = currentKey();
    const QStringList stored =
        key.desde == 0 ? QStringList() : storedInstruments(options_.table, key.proceso, key.desde);
    QList<session::PickItem> available, picked;
    for (const QString& c : instrumentCodes())
        if (!stored.contains(c))
            available.append({c, c});
    for (const QString& c : chosen)
        picked.append({c, c});
    Listas->setItems(available, picked);
}

void TFrmMatrizVersion::collectListRows() {
    if (Listas == nullptr)
        return;
    Tbl_Filas.clear();
    for (const QString& c : Listas->chosenValues()) {
        Tbl_Filas.append();
        Tbl_Filas.setValue(QStringLiteral("INSTRUMENTO"), c);
        Tbl_Filas.post();
    }
}

void TFrmMatrizVersion::BTN_BuscaClick() {
    if (options_.searchClearsKeys) {
        edFechaDesde->clear();
        edFechaHasta->clear();
        if (EdInstrumento != nullptr)
            EdInstrumento->setEditText(QString());
    }
    if (!codeGiven())
        return;
    if (options_.searchClearsKeys && EdInstrumento != nullptr) {
        Tbl_Filas.clear();
        model_->reload();
    }
    const std::optional<QVariantList> chosen =
        session::searchRow(versionSearch(options_.table, code(), QStringLiteral("Búsqueda de Código")));
    if (!chosen)
        return;
    int at = options_.table.keyedByInstrument ? 1 : 0;
    VersionKey key;
    key.proceso = code();
    key.desde = chosen->value(at).isNull() ? 0 : chosen->value(at).toDouble();
    ++at;
    if (options_.table.withEnd) {
        key.hasta = chosen->value(at).isNull() ? 0 : chosen->value(at).toDouble();
        ++at;
    }
    for (size_t i = 0; i < options_.table.keyCodes.size(); ++i)
        key.codes << chosen->value(at++).toString().trimmed();
    if (options_.table.keyedByInstrument)
        key.instrumento = chosen->value(0).toString().trimmed();
    if (key.desde == 0)
        return;
    loadVersion(key);
}

void TFrmMatrizVersion::loadVersion(const VersionKey& key) {
    try {
        const Years years = readVersion(options_.table, key, Tbl_Filas);
        edFechaDesde->setText(session::reg::dateText(key.desde));
        edFechaHasta->setText(session::reg::dateText(key.hasta));
        if (EdInstrumento != nullptr)
            EdInstrumento->setEditText(key.instrumento);
        for (size_t i = 0; i < keyCodeFields.size(); ++i)
            keyCodeFields[i]->setEditText(key.codes.value(static_cast<int>(i)));
        if (grpAnos != nullptr) {
            edAnos_emi_desde->setText(session::fields::numberText(years.desde));
            edAnos_emi_hasta->setText(session::fields::numberText(years.hasta));
        }
        refreshRows();
        // A search in the middle of an edit replaces the rows and keeps the edit.
        if (!editor_.open())
            editor_.browse();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmMatrizVersion::BTN_InsertarClick() {
    if (!codeGiven())
        return;
    if (editor_.open())
        editor_.cancel();
    editor_.beginInsert();
    fFecha_Aux = 0;
    if (options_.insertSetsToday)
        edFechaDesde->setText(session::reg::dateText(core::Date()));
    try {
        fillNewVersion();
        if (Listas != nullptr) {
            QList<session::PickItem> all;
            for (const QString& c : instrumentCodes())
                all.append({c, c});
            Listas->setItems(all, {});
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    model_->reload();
    if (EdInstrumento != nullptr)
        EdInstrumento->setFocus();
}

void TFrmMatrizVersion::BTN_ModificarClick() {
    switch (options_.modifyNeeds) {
        case MaintainerOptions::ModifyNeeds::StartDate:
            if (session::reg::fieldDate(edFechaDesde) == 0) {
                refuse(windowTitle(), options_.modifyMessage, edFechaDesde);
                return;
            }
            break;
        case MaintainerOptions::ModifyNeeds::Instrument:
            if (currentKey().instrumento.isEmpty()) {
                refuse(windowTitle(), options_.modifyMessage, EdInstrumento);
                return;
            }
            break;
        case MaintainerOptions::ModifyNeeds::Nothing:
            break;
    }
    if (!editor_.beginEdit())
        return;
    fFecha_Aux = options_.modifyRemembersEnd ? session::reg::fieldDate(edFechaHasta) : 0;
}

bool TFrmMatrizVersion::validate() {
    if (!session::fields::checkFields(this, windowTitle()))
        return false;
    const VersionKey key = currentKey();
    if (options_.table.keyedByInstrument && key.instrumento.isEmpty())
        return refuse(windowTitle(), options_.instrumentMissingMessage, EdInstrumento);
    for (size_t i = 0; i < keyCodeFields.size(); ++i)
        if (key.codes.value(static_cast<int>(i)).isEmpty())
            return refuse(windowTitle(), options_.table.keyCodes[i].missing + kNotSaved, keyCodeFields[i]);
    if (key.desde == 0)
        return refuse(windowTitle(), options_.startMissingMessage, edFechaDesde);
    if (options_.endNotBeforeStart && key.hasta != 0 && key.hasta < key.desde)
        return refuse(windowTitle(),
                      QStringLiteral("Fecha Hasta no puede ser anterior a Fecha Desde") + kNotSaved,
                      edFechaHasta);
    if (options_.table.withYears) {
        const Years years = currentYears();
        if (years.hasta == 0)
            return refuse(windowTitle(), QStringLiteral("Debe Ingresar Año hasta ") + kNotSaved,
                          edAnos_emi_hasta);
        if (years.desde > years.hasta)
            return refuse(windowTitle(), QStringLiteral("Año hasta Mayor a Año desde  ") + kNotSaved,
                          edAnos_emi_desde);
    }
    return checkSave();
}

bool TFrmMatrizVersion::BTN_ConfirmaClick() {
    if (Grilla != nullptr)
        Grilla->setCurrentIndex(Grilla->currentIndex());  // an open cell editor commits first
    const VersionKey key = currentKey();
    const Years years = currentYears();
    collectListRows();
    const bool saved = editor_.save([&](core::Database& db) {
        replaceVersion(db, options_.table, key, fFecha_Aux, Tbl_Filas, years);
        afterReplace(db);
    });
    if (saved) {
        fFecha_Aux = 0;
        model_->reload();
        if (Grilla != nullptr && model_->rowCount() > 0)
            Grilla->setCurrentIndex(model_->index(0, 0));
    }
    return saved;
}

void TFrmMatrizVersion::BTN_CancelaClick() {
    editor_.cancel();
    fFecha_Aux = 0;
}

void TFrmMatrizVersion::BTN_EliminarClick() {
    const VersionKey key = currentKey();
    if (options_.table.keyedByInstrument && key.instrumento.isEmpty()) {
        refuse(windowTitle(), options_.instrumentMissingMessage, EdInstrumento);
        return;
    }
    if (key.desde == 0) {
        refuse(windowTitle(), options_.deleteNeedsStartMessage, edFechaDesde);
        return;
    }
    deleting_ = true;
    editor_.remove(
        windowTitle(), QStringLiteral("¿Está seguro de borrar el registro?"),
        [&](core::Database& db) {
            deleteVersion(db, options_.table, key);
            afterDelete(db);
        },
        false, session::reg::RecordEditor::DeleteFrom::AnyState);
    deleting_ = false;
    fFecha_Aux = 0;
}

int TFrmMatrizVersion::currentGridRow() const {
    if (Grilla == nullptr || !Grilla->currentIndex().isValid())
        return -1;
    return Grilla->currentIndex().row();
}

void TFrmMatrizVersion::Elimina1Click() {
    if (!model_->editable()) {
        refuse(windowTitle(), options_.editModeMessage);
        return;
    }
    const int row = currentGridRow();
    if (row < 0 || Tbl_Filas.at(model_->storedRow(row), 0).isNull() ||
        Tbl_Filas.at(model_->storedRow(row), 0).asString().trimmed().isEmpty()) {
        if (options_.rowRemovalAsks)
            refuse(windowTitle(), QStringLiteral("No existe dato a eliminar"));
        return;
    }
    if (!mayRemoveRow(row))
        return;
    if (options_.rowRemovalAsks &&
        !core::ui().question(windowTitle(), QStringLiteral("¿Está seguro de borrar item?"), false))
        return;
    model_->removeRow(row);
}

bool TFrmMatrizVersion::eventFilter(QObject* watched, QEvent* event) {
    // The grid appends a row from the keyboard: Insert, or Down on its last row.
    if (watched == Grilla && event->type() == QEvent::KeyPress && model_->editable()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool atLast = currentGridRow() == model_->rowCount() - 1;
        if (key->key() == Qt::Key_Insert || (key->key() == Qt::Key_Down && atLast)) {
            const int row = model_->appendRow();
            Grilla->setCurrentIndex(model_->index(row, 0));
            return true;
        }
        if (key->key() == Qt::Key_Delete && key->modifiers() & Qt::ControlModifier) {
            Elimina1Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tsa::params
