// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b1/registers/TFrmValoresProvisionB1.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/registers/RegisterInputs.h"
#include "circular1835/b1/registers/TFrmCargaValoresProvision_B1.h"
#include "circular1835/b1/registers/TFrmIngValoresProvision_B1.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/export/TemplateFile.h"
#include "reports/export/QueryExports.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/UnsavedChanges.h"
#include "session/shell/RunningForm.h"

namespace circular1835 {

namespace {

const char* const kTitles[] = {"Empresa", "Proceso", "Folio Interno", "Item",  "Moneda", "Tipo Carga", "Transaccion",
                               "Valor",   "Modelo Propio", "Stage",   "Precio", "Deterioro Unitario"};
constexpr int kValorColumn = 7;
constexpr int kShownColumns = 12;  // the validity dates follow, hidden

}  // namespace

TFrmValoresProvisionB1::~TFrmValoresProvisionB1() {
    // The date field loses the focus as the window goes and reports its edit: not to this window,
    // which is no longer a TFrmValoresProvisionB1 by then.
    if (Fecha_Cierre) Fecha_Cierre->disconnect(this);
}

TFrmValoresProvisionB1::TFrmValoresProvisionB1(QWidget* parent)
    : QDialog(parent), T_Provision(QStringLiteral("T_Provision")) {
    setObjectName(QStringLiteral("FrmValoresProvisionB1"));
    setWindowTitle(QStringLiteral("Mantención de Valores Provision /Deterioro / Impairment"));
    addProvisionFields(T_Provision);
    buildLayout();
    try {
        DM_FuncionesMemory().Carga_Identidad_Credencial_Mem();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmValoresProvisionB1::buildLayout() {
    Fecha_Cierre = new QLineEdit(this);
    Fecha_Cierre->setObjectName(QStringLiteral("Fecha_Cierre"));
    session::fields::makeDate(Fecha_Cierre, QStringLiteral("Fecha Cierre"));
    BTN_Nuevo = namedButton(this, "BTN_Nuevo", QStringLiteral("Insertar"), QStringLiteral("Inserta nuevo registro en la tabla"));
    BTN_Eliminar = namedButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Elimina Registros de la tabla"));
    BTN_Grabar = namedButton(this, "BTN_Grabar", QStringLiteral("Grabar Datos"));
    BTN_Cancelar = namedButton(this, "BTN_Cancelar", QStringLiteral("Cancelar Datos"));
    BTN_Modificar = namedButton(this, "BTN_Modificar", QString());
    BTN_Modificar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BTN_Buscar = namedButton(this, "BTN_Buscar", QStringLiteral("Buscar Registros"));
    BTN_Carga_Masiva = namedButton(this, "BTN_Carga_Masiva", QStringLiteral("Carga Masiva"));
    BTN_Estructura = namedButton(this, "BTN_Estructura", QStringLiteral("&Estructura"), QStringLiteral("Estructura de Archivo"));
    BTN_Informe = namedButton(this, "BTN_Informe", QStringLiteral("&Informe"), QStringLiteral("Informe a una Fecha"));
    BTN_Salir = namedButton(this, "BTN_Salir", QStringLiteral("&Salir"));
    for (QPushButton* b : {BTN_Eliminar, BTN_Grabar, BTN_Modificar}) b->setEnabled(false);
    for (QPushButton* b : {BTN_Nuevo, BTN_Eliminar, BTN_Grabar, BTN_Cancelar, BTN_Modificar, BTN_Buscar,
                           BTN_Carga_Masiva, BTN_Estructura, BTN_Informe, BTN_Salir})
        b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Fecha Cierre "), this));
    top->addWidget(Fecha_Cierre);
    top->addStretch();
    layout->addLayout(top);
    auto* bar = new QHBoxLayout;
    for (QPushButton* b : {BTN_Nuevo, BTN_Eliminar, BTN_Grabar, BTN_Cancelar, BTN_Modificar, BTN_Buscar}) bar->addWidget(b);
    bar->addStretch();
    for (QPushButton* b : {BTN_Carga_Masiva, BTN_Estructura, BTN_Informe, BTN_Salir}) bar->addWidget(b);
    layout->addLayout(bar);

    Grid_Valores = new QTableView(this);
    Grid_Valores->setObjectName(QStringLiteral("Grid_Valores"));
    model_ = new reports::MemTableModel(T_Provision, Grid_Valores);
    for (int c = 0; c < kShownColumns; ++c) {
        model_->setColumn(T_Provision.fieldName(c), QString::fromUtf8(kTitles[c]), c == kValorColumn ? 2 : -1);
    }
    Grid_Valores->setModel(model_);
    for (int c = kShownColumns; c < T_Provision.fieldCount(); ++c) Grid_Valores->setColumnHidden(c, true);
    Grid_Valores->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid_Valores->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid_Valores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid_Valores->setToolTip(QStringLiteral("Click Derecho Insertar, Modificar, Eliminar Detalle"));
    Grid_Valores->setContextMenuPolicy(Qt::ActionsContextMenu);
    Insertar1 = new QAction(QStringLiteral("Insertar"), Grid_Valores);
    Insertar1->setObjectName(QStringLiteral("Insertar1"));
    Modificar1 = new QAction(QStringLiteral("Modificar"), Grid_Valores);
    Modificar1->setObjectName(QStringLiteral("Modificar1"));
    Eliminar1 = new QAction(QStringLiteral("Eliminar"), Grid_Valores);
    Eliminar1->setObjectName(QStringLiteral("Eliminar1"));
    Grid_Valores->addActions({Insertar1, Modificar1, Eliminar1});
    setPopupEnabled(false);
    layout->addWidget(Grid_Valores, 1);

    connect(Fecha_Cierre, &QLineEdit::textChanged, this, &TFrmValoresProvisionB1::dateEntered);
    connect(Fecha_Cierre, &QLineEdit::editingFinished, this, &TFrmValoresProvisionB1::dateEntered);
    connect(BTN_Nuevo, &QPushButton::clicked, this, &TFrmValoresProvisionB1::BTN_NuevoClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrmValoresProvisionB1::BTN_EliminarClick);
    connect(BTN_Grabar, &QPushButton::clicked, this, &TFrmValoresProvisionB1::BTN_GrabarClick);
    connect(BTN_Cancelar, &QPushButton::clicked, this, &TFrmValoresProvisionB1::BTN_CancelarClick);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmValoresProvisionB1::BTN_ModificarClick);
    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmValoresProvisionB1::BTN_BuscarClick);
    connect(BTN_Carga_Masiva, &QPushButton::clicked, this, &TFrmValoresProvisionB1::BTN_Carga_MasivaClick);
    connect(BTN_Estructura, &QPushButton::clicked, this, [this] { BTN_EstructuraClick(); });
    connect(BTN_Informe, &QPushButton::clicked, this, &TFrmValoresProvisionB1::BTN_InformeClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QDialog::reject);
    connect(Insertar1, &QAction::triggered, this, &TFrmValoresProvisionB1::Insertar1Click);
    connect(Modificar1, &QAction::triggered, this, &TFrmValoresProvisionB1::Modificar1Click);
    connect(Eliminar1, &QAction::triggered, this, &TFrmValoresProvisionB1::Eliminar1Click);
}

TDateTime TFrmValoresProvisionB1::fechaCierre() const {
    return session::reg::fieldDate(Fecha_Cierre);
}

void TFrmValoresProvisionB1::dateEntered() {
    if (fechaCierre() == core::kNullDate) return;
    for (QPushButton* b : {BTN_Nuevo, BTN_Eliminar, BTN_Modificar, BTN_Grabar}) b->setEnabled(true);
}

void TFrmValoresProvisionB1::setPopupEnabled(bool enabled) {
    for (QAction* a : {Insertar1, Modificar1, Eliminar1}) a->setEnabled(enabled);
}

void TFrmValoresProvisionB1::refreshGrid() {
    model_->refresh();
}

void TFrmValoresProvisionB1::emptyList() {
    unsaved_ = false;
    T_Provision.clear();
    refreshGrid();
}

std::optional<int> TFrmValoresProvisionB1::currentRow() const {
    const QModelIndex index = Grid_Valores->currentIndex();
    if (!index.isValid() || index.row() >= T_Provision.rowCount()) return std::nullopt;
    return index.row();
}

void TFrmValoresProvisionB1::BTN_NuevoClick() {
    if (!T_Provision.isEmpty() && !Fecha_Cierre->isEnabled() &&
        !core::ui().question(windowTitle(), QStringLiteral("Desea Perder Valores en Pantalla "), false))
        return;
    Fecha_Cierre->setEnabled(true);
    Fecha_Cierre->clear();
    Fecha_Cierre->setFocus(Qt::OtherFocusReason);
    setPopupEnabled(true);
    BTN_Buscar->setEnabled(false);
    emptyList();
}

void TFrmValoresProvisionB1::BTN_BuscarClick() {
    std::optional<QString> code;
    try {
        code = provisionProcessParameter();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    sCodigo_Proceso_Deterioro = code.value_or(QString());
    emptyList();
    const std::optional<QVariantList> chosen = session::searchRow(provisionDateSearch(code));
    if (chosen && !chosen->isEmpty() && chosen->at(0).isValid()) {
        const TDateTime fecha = chosen->at(0).toDouble();
        Fecha_Cierre->setText(session::reg::dateText(fecha));
        try {
            for (const ProvisionValue& v : storedProvisionSet(DM_Variables_Menu().sEmpresa_Usuario, fecha)) {
                T_Provision.append();
                setProvisionFields(T_Provision, v);
                T_Provision.post();
            }
        } catch (const core::DbError& error) {
            emptyList();
            DM_Comun().ShowError(error);
        }
        refreshGrid();
        if (model_->rowCount() > 0) Grid_Valores->setCurrentIndex(model_->index(0, 0));
    }
    Fecha_Cierre->setEnabled(false);
    setPopupEnabled(false);
}

void TFrmValoresProvisionB1::BTN_ModificarClick() {
    if (T_Provision.isEmpty()) return;
    BTN_Buscar->setEnabled(false);
    Fecha_Cierre->setEnabled(false);
    setPopupEnabled(true);
}

std::optional<ProvisionValue> TFrmValoresProvisionB1::enterValue(const ProvisionValue& value) {
    auto dialog = std::make_unique<TFrmIngValoresProvision_B1>(this);
    try {
        dialog->openLists();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return std::nullopt;
    }
    dialog->showValue(value);
    if (session::execModal(*dialog) != QDialog::Accepted) return std::nullopt;
    return dialog->enteredValue();
}

void TFrmValoresProvisionB1::Insertar1Click() {
    const TDateTime fecha = fechaCierre();
    if (fecha == core::kNullDate || !Insertar1->isEnabled()) return;
    Fecha_Cierre->setEnabled(false);
    ProvisionValue fresh;
    fresh.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    fresh.transaccion = QStringLiteral("C");
    fresh.fechaDesde = fecha;
    fresh.fechaHasta = fecha;
    fresh.tipoCarga = QStringLiteral("1");
    const std::optional<ProvisionValue> entered = enterValue(fresh);
    if (!entered) return;
    T_Provision.append();
    setProvisionFields(T_Provision, *entered);
    T_Provision.post();
    unsaved_ = true;
    refreshGrid();
    Grid_Valores->setCurrentIndex(model_->index(model_->rowCount() - 1, 0));
}

void TFrmValoresProvisionB1::Modificar1Click() {
    const std::optional<int> row = currentRow();
    if (!row || !Modificar1->isEnabled() || fechaCierre() == core::kNullDate) return;
    const ProvisionValue current = provisionAt(T_Provision, *row);
    if (current.moneda.isEmpty()) return;
    Fecha_Cierre->setEnabled(false);
    const std::optional<ProvisionValue> entered = enterValue(current);
    if (!entered) return;
    T_Provision.setRecNo(*row + 1);
    T_Provision.edit();
    setProvisionFields(T_Provision, *entered);
    T_Provision.post();
    unsaved_ = true;
    refreshGrid();
    Grid_Valores->setCurrentIndex(model_->index(*row, 0));
}

void TFrmValoresProvisionB1::Eliminar1Click() {
    const std::optional<int> row = currentRow();
    if (!row || !Eliminar1->isEnabled() || fechaCierre() == core::kNullDate) return;
    if (provisionAt(T_Provision, *row).moneda.isEmpty()) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("Esta Seguro de borrar el Registro?"), false)) return;
    T_Provision.setRecNo(*row + 1);
    T_Provision.deleteRow();
    unsaved_ = true;
    refreshGrid();
}

bool TFrmValoresProvisionB1::BTN_GrabarClick() {
    if (!session::fields::checkField(Fecha_Cierre, windowTitle())) return false;
    const TDateTime fecha = fechaCierre();
    if (T_Provision.isEmpty() || fecha == core::kNullDate || !Insertar1->isEnabled()) return false;
    const QList<ProvisionValue> values = provisionList(T_Provision);
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    // All or nothing: a failed statement leaves the stored set as it was.
    if (!session::reg::saveAtomically([&](core::Database& db) { replaceProvisionSet(db, empresa, fecha, values); }))
        return false;
    unsaved_ = false;
    core::ui().information(windowTitle(), QStringLiteral(" Valores Grabados con Exito "));
    return true;
}

void TFrmValoresProvisionB1::done(int result) {
    // "Salir" hides the dialog without a close: not while its export runs.
    if (session::RunningForm::refuseWhileRunning(this)) return;
    if (!session::reg::mayClose(windowTitle(), unsaved_, [this] { return BTN_GrabarClick(); })) return;
    QDialog::done(result);
}

void TFrmValoresProvisionB1::BTN_EliminarClick() {
    const TDateTime fecha = fechaCierre();
    if (T_Provision.isEmpty() || fecha == core::kNullDate) return;
    // Refused before the question while a run holds the session.
    if (!session::reg::mayWrite(this)) return;
    if (!core::ui().question(windowTitle(),
                             QStringLiteral("Esta Seguro de borrar Valores Para Archivo Provision B1  con Fecha ") +
                                 Fecha_Cierre->text(),
                             false))
        return;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    if (!session::reg::saveAtomically([&](core::Database& db) { deleteProvisionSet(db, empresa, fecha); })) return;
    core::ui().information(windowTitle(), QStringLiteral(" Valores Eliminados "));
    BTN_CancelarClick();
}

void TFrmValoresProvisionB1::BTN_CancelarClick() {
    Fecha_Cierre->setEnabled(true);
    Fecha_Cierre->clear();
    setPopupEnabled(false);
    BTN_Buscar->setEnabled(true);
    emptyList();
}

void TFrmValoresProvisionB1::BTN_InformeClick() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    const TDateTime fecha = fechaCierre();
    if (fecha == core::kNullDate) return;
    reports::exportQueryRows(provisionReportSql(), provisionReportParams(fecha), provisionReportTitle(fecha));
}

void TFrmValoresProvisionB1::BTN_Carga_MasivaClick() {
    TFrmCargaValoresProvision_B1 load(this);
    session::execModal(load);
}

QString TFrmValoresProvisionB1::BTN_EstructuraClick() {
    const QString separator(reports::loadSeparator());
    const QString path = QDir(DM_Comun().directorio_temp()).filePath(QStringLiteral("Impairment.csv"));
    if (!reports::writeTemplateFile(windowTitle(), path, provisionTemplateLines(separator))) return {};
    return path;
}

}  // namespace circular1835
