#include "circular1835/b2/registers/TFrmValoresProvisionB2.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b2/registers/B2ProvisionStore.h"
#include "circular1835/b2/registers/TFrmCargaValoresProvision_B2.h"
#include "circular1835/b2/registers/TFrmIngValoresProvision_B2.h"
#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/UnsavedChanges.h"

namespace circular1835 {

TFrmValoresProvisionB2::TFrmValoresProvisionB2(QWidget* parent)
    : QDialog(parent), T_TmpDatosProvB2(QStringLiteral("T_TmpDatosProvB2")) {
    setObjectName(QStringLiteral("FrmValoresProvisionB2"));
    setWindowTitle(QStringLiteral("Mantención de Valores Provision /Deterioro / Impairment"));
    defineB2ProvisionFields(T_TmpDatosProvB2);
    buildLayout();
    try {
        DM_FuncionesMemory().Carga_Identidad_Credencial_Mem();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

TFrmValoresProvisionB2::~TFrmValoresProvisionB2() {
    if (EdFecha) EdFecha->disconnect(this);
}

void TFrmValoresProvisionB2::buildLayout() {
    EdFecha = session::fields::dateField(this, QStringLiteral("EdFecha"), QStringLiteral("Fecha Cierre"));
    BTN_Buscar = registerButton(this, "BTN_Buscar", QStringLiteral("Buscar Registros"));
    BTN_Insertar = registerButton(this, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Inserta nuevo registro en la tabla"));
    BTN_Eliminar = registerButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Elimina Registros de la tabla"));
    EditarCia = registerButton(this, "EditarCia", QString());
    EditarCia->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    SpeedButton1 = registerButton(this, "SpeedButton1", QStringLiteral("Grabar Datos"));
    BTN_Cancela = registerButton(this, "BTN_Cancela", QStringLiteral("Cancelar Datos"));
    Btn_Carga = registerButton(this, "Btn_Carga", QStringLiteral("Carga Masiva"));
    BtnTXT = registerButton(this, "BtnTXT", QStringLiteral("&Estructura"));
    BTN_Salir = registerButton(this, "BTN_Salir", QStringLiteral("&Salir"));
    for (QPushButton* b : {BTN_Eliminar, EditarCia, SpeedButton1}) b->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Fecha Cierre "), this));
    top->addWidget(EdFecha);
    top->addWidget(BTN_Buscar);
    top->addStretch();
    layout->addLayout(top);
    auto* bar = new QHBoxLayout;
    for (QPushButton* b : {BTN_Insertar, BTN_Eliminar, EditarCia, SpeedButton1, BTN_Cancela}) bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(Btn_Carga);
    bar->addWidget(BtnTXT);
    bar->addWidget(BTN_Salir);
    layout->addLayout(bar);

    wwDBGrid1 = new QTableView(this);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    arrangeGrid(wwDBGrid1, T_TmpDatosProvB2, kB2ProvisionGrid);
    wwDBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    Insertar1 = gridPopup(wwDBGrid1, "Insertar1", QStringLiteral("Insertar"));
    Modificar1 = gridPopup(wwDBGrid1, "Modificar1", QStringLiteral("Modificar"));
    Eliminar1 = gridPopup(wwDBGrid1, "Eliminar1", QStringLiteral("Eliminar"));
    setPopupEnabled(false);
    layout->addWidget(wwDBGrid1, 1);

    connect(EdFecha, &QLineEdit::textChanged, this, &TFrmValoresProvisionB2::dateEntered);
    connect(EdFecha, &QLineEdit::editingFinished, this, &TFrmValoresProvisionB2::dateEntered);
    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmValoresProvisionB2::BTN_BuscarClick);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmValoresProvisionB2::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrmValoresProvisionB2::BTN_EliminarClick);
    connect(EditarCia, &QPushButton::clicked, this, &TFrmValoresProvisionB2::EditarCiaClick);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BTN_Cancela, &QPushButton::clicked, this, &TFrmValoresProvisionB2::BTN_CancelaClick);
    connect(Btn_Carga, &QPushButton::clicked, this, &TFrmValoresProvisionB2::Btn_CargaClick);
    connect(BtnTXT, &QPushButton::clicked, this, [this] { BtnTXTClick(); });
    connect(BTN_Salir, &QPushButton::clicked, this, &QDialog::reject);
    connect(Insertar1, &QAction::triggered, this, &TFrmValoresProvisionB2::Insertar1Click);
    connect(Modificar1, &QAction::triggered, this, &TFrmValoresProvisionB2::Modificar1Click);
    connect(Eliminar1, &QAction::triggered, this, &TFrmValoresProvisionB2::Eliminar1Click);
    connect(wwDBGrid1, &QTableView::doubleClicked, this, &TFrmValoresProvisionB2::Modificar1Click);
}

TDateTime TFrmValoresProvisionB2::fechaCierre() const {
    return session::reg::fieldDate(EdFecha);
}

void TFrmValoresProvisionB2::dateEntered() {
    if (fechaCierre() == core::kNullDate) return;
    for (QPushButton* b : {BTN_Insertar, BTN_Eliminar, EditarCia, SpeedButton1}) b->setEnabled(true);
}

void TFrmValoresProvisionB2::setPopupEnabled(bool enabled) {
    for (QAction* a : {Insertar1, Modificar1, Eliminar1}) a->setEnabled(enabled);
}

void TFrmValoresProvisionB2::emptyList() {
    unsaved_ = false;
    T_TmpDatosProvB2.clear();
    refreshGrid(wwDBGrid1);
}

void TFrmValoresProvisionB2::BTN_BuscarClick() {
    emptyList();
    const std::optional<QVariantList> chosen = session::searchRow(b2ProvisionDates());
    if (chosen && !chosen->isEmpty() && chosen->at(0).isValid()) {
        const TDateTime fecha = chosen->at(0).toDouble();
        EdFecha->setText(session::reg::dateText(fecha));
        try {
            readB2ProvisionSet(DM_Variables_Menu().sEmpresa_Usuario, fecha, T_TmpDatosProvB2);
        } catch (const core::DbError& error) {
            T_TmpDatosProvB2.clear();
            DM_Comun().ShowError(error);
        }
        refreshGrid(wwDBGrid1);
        // A date without values of the user's company stays open to typing.
        if (T_TmpDatosProvB2.isEmpty()) return;
        wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, 0));
    }
    EdFecha->setEnabled(false);
    setPopupEnabled(false);
}

void TFrmValoresProvisionB2::BTN_InsertarClick() {
    if (!T_TmpDatosProvB2.isEmpty() && !EdFecha->isEnabled() &&
        !core::ui().question(windowTitle(), QStringLiteral("Desea Perder Valores en Pantalla "), false))
        return;
    EdFecha->setEnabled(true);
    EdFecha->clear();
    EdFecha->setFocus(Qt::OtherFocusReason);
    setPopupEnabled(true);
    BTN_Buscar->setEnabled(false);
    emptyList();
}

void TFrmValoresProvisionB2::EditarCiaClick() {
    if (T_TmpDatosProvB2.isEmpty()) return;
    BTN_Buscar->setEnabled(false);
    EdFecha->setEnabled(false);
    setPopupEnabled(true);
}

void TFrmValoresProvisionB2::Insertar1Click() {
    if (!Insertar1->isEnabled() || fechaCierre() == core::kNullDate) return;
    enterValue(-1);
}

void TFrmValoresProvisionB2::Modificar1Click() {
    const int row = gridRow(wwDBGrid1, T_TmpDatosProvB2);
    if (row < 0 || !Modificar1->isEnabled() || fechaCierre() == core::kNullDate) return;
    if (T_TmpDatosProvB2.at(row, QStringLiteral("Moneda")).asString().trimmed().isEmpty()) return;
    enterValue(row);
}

void TFrmValoresProvisionB2::enterValue(int row) {
    EdFecha->setEnabled(false);
    auto dialog = std::make_unique<TFrmIngValoresProvision_B2>(this);
    try {
        dialog->openLists();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    if (row >= 0) {
        T_TmpDatosProvB2.setRecNo(row + 1);
        dialog->campos().show(T_TmpDatosProvB2);
    } else {
        dialog->ed_Empresa->setText(DM_Variables_Menu().sEmpresa_Usuario);
    }
    if (session::execModal(*dialog) != QDialog::Accepted) return;
    if (row >= 0) {
        T_TmpDatosProvB2.setRecNo(row + 1);
        T_TmpDatosProvB2.edit();
    } else {
        T_TmpDatosProvB2.append();
    }
    dialog->campos().store(T_TmpDatosProvB2);
    fitTextsToWidths(T_TmpDatosProvB2);
    T_TmpDatosProvB2.post();
    unsaved_ = true;
    refreshGrid(wwDBGrid1);
    wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(row >= 0 ? row : T_TmpDatosProvB2.rowCount() - 1, 0));
}

void TFrmValoresProvisionB2::Eliminar1Click() {
    const int row = gridRow(wwDBGrid1, T_TmpDatosProvB2);
    if (row < 0 || !Eliminar1->isEnabled() || fechaCierre() == core::kNullDate) return;
    if (T_TmpDatosProvB2.at(row, QStringLiteral("Moneda")).asString().trimmed().isEmpty()) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("Esta Seguro de borrar el Registro?"), false)) return;
    T_TmpDatosProvB2.setRecNo(row + 1);
    T_TmpDatosProvB2.deleteRow();
    unsaved_ = true;
    refreshGrid(wwDBGrid1);
}

bool TFrmValoresProvisionB2::SpeedButton1Click() {
    if (!session::fields::checkField(EdFecha, windowTitle())) return false;
    const TDateTime fecha = fechaCierre();
    if (T_TmpDatosProvB2.isEmpty() || fecha == core::kNullDate || !Insertar1->isEnabled()) return false;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    // All or nothing: a failed statement leaves the registered values of the date as they were.
    if (!session::reg::saveAtomically(
            [&](core::Database& db) { replaceB2ProvisionSet(db, empresa, fecha, T_TmpDatosProvB2); }))
        return false;
    unsaved_ = false;
    core::ui().information(windowTitle(), QStringLiteral(" Valores Grabados con Exito "));
    return true;
}

void TFrmValoresProvisionB2::BTN_EliminarClick() {
    const TDateTime fecha = fechaCierre();
    if (T_TmpDatosProvB2.isEmpty() || fecha == core::kNullDate) return;
    // Refused before the question while a run holds the session.
    if (!session::reg::mayWrite(this)) return;
    if (!core::ui().question(windowTitle(),
                             QStringLiteral("Esta Seguro de borrar Valores Para Archivo Provision B2  con Fecha ") +
                                 EdFecha->text(),
                             false))
        return;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    // A refused or failed delete keeps the values on the screen, as they are in the table.
    if (!session::reg::saveAtomically([&](core::Database& db) { deleteB2ProvisionSet(db, empresa, fecha); }))
        return;
    core::ui().information(windowTitle(), QStringLiteral(" Valores Eliminados "));
    BTN_CancelaClick();
}

void TFrmValoresProvisionB2::BTN_CancelaClick() {
    EdFecha->setEnabled(true);
    EdFecha->clear();
    setPopupEnabled(false);
    BTN_Buscar->setEnabled(true);
    emptyList();
}

void TFrmValoresProvisionB2::Btn_CargaClick() {
    TFrmCargaValoresProvision_B2 load(this);
    session::execModal(load);
}

QString TFrmValoresProvisionB2::BtnTXTClick() {
    const QString path = core::ui().saveFileNameAskedByCaller(QStringLiteral("Provision B2 (IMPAIRMENT)"),
                                                              QStringLiteral("ImpairmentB2.csv"),
                                                              QStringLiteral("Archivos CSV (*.csv)"));
    if (path.isEmpty()) return {};
    const QString separator = reports::exportSeparator();
    if (!reports::writeBlankEndedTemplate(windowTitle(), path, b2ProvisionTemplateLines(separator), true,
                                          QFileInfo(path).fileName()))
        return {};
    return path;
}

void TFrmValoresProvisionB2::done(int result) {
    if (!session::reg::mayClose(windowTitle(), unsaved_, [this] { return SpeedButton1Click(); })) return;
    QDialog::done(result);
}

}  // namespace circular1835
