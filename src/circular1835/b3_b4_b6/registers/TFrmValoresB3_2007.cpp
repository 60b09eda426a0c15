#include "circular1835/b3_b4_b6/registers/TFrmValoresB3_2007.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "circular1835/b3_b4_b6/registers/B3ValuesStore.h"
#include "circular1835/b3_b4_b6/registers/TFrmIngValoresB3_2007.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/UnsavedChanges.h"

namespace circular1835 {

namespace {

// The marks kept as "SI" and "NO"; any other code as chosen.
QString yesNo(const QString& code) {
    if (code == QLatin1String("S")) return QStringLiteral("SI");
    if (code == QLatin1String("N")) return QStringLiteral("NO");
    return code;
}

}  // namespace

TFrmValoresB3_2007::TFrmValoresB3_2007(QWidget* parent) : QDialog(parent), T_TmpDatosB3(QStringLiteral("T_TmpDatosB3")) {
    setObjectName(QStringLiteral("FrmValoresB3_2007"));
    setWindowTitle(QStringLiteral("Mantención de Valores Archivo B3 (1835)."));
    defineB3ValueFields(T_TmpDatosB3);
    buildLayout();
    fillPortfolios(Combo_Cartera);
}

TFrmValoresB3_2007::~TFrmValoresB3_2007() {
    if (EdFecha) EdFecha->disconnect(this);
}

void TFrmValoresB3_2007::buildLayout() {
    Combo_Cartera = portfolioBox(this);
    EdFecha = session::fields::dateField(this, QStringLiteral("EdFecha"), QStringLiteral("Fecha Cierre"));
    BTN_Buscar = registerButton(this, "BTN_Buscar", QStringLiteral("Buscar Registros"));
    EditarCia = registerButton(this, "EditarCia", QString());
    EditarCia->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    SpeedButton1 = registerButton(this, "SpeedButton1", QStringLiteral("Grabar Datos"));
    BTN_Cancela = registerButton(this, "BTN_Cancela", QStringLiteral("Cancelar Datos"));
    BTN_Salir = registerButton(this, "BTN_Salir", QStringLiteral("&Salir"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Cartera"), this));
    top->addWidget(Combo_Cartera);
    top->addWidget(BTN_Buscar);
    top->addWidget(new QLabel(QStringLiteral("Fecha Cierre "), this));
    top->addWidget(EdFecha);
    top->addStretch();
    layout->addLayout(top);
    auto* bar = new QHBoxLayout;
    for (QPushButton* b : {EditarCia, SpeedButton1, BTN_Cancela}) bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(BTN_Salir);
    layout->addLayout(bar);

    wwDBGrid1 = new QTableView(this);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    arrangeGrid(wwDBGrid1, T_TmpDatosB3, kB3ValueGrid);
    wwDBGrid1->setToolTip(QStringLiteral("Click Derecho Insertar, Modificar, Eliminar Detalle"));
    wwDBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    Modificar1 = gridPopup(wwDBGrid1, "Modificar1", QStringLiteral("Modificar"));
    otalRegistros1 = gridPopup(wwDBGrid1, "otalRegistros1", QStringLiteral("Total Registros"));
    Modificar1->setEnabled(false);
    layout->addWidget(wwDBGrid1, 1);

    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmValoresB3_2007::BTN_BuscarClick);
    connect(EditarCia, &QPushButton::clicked, this, &TFrmValoresB3_2007::EditarCiaClick);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BTN_Cancela, &QPushButton::clicked, this, &TFrmValoresB3_2007::BTN_CancelaClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QDialog::reject);
    connect(Modificar1, &QAction::triggered, this, &TFrmValoresB3_2007::Modificar1Click);
    connect(otalRegistros1, &QAction::triggered, this, &TFrmValoresB3_2007::otalRegistros1Click);
    connect(wwDBGrid1, &QTableView::doubleClicked, this, &TFrmValoresB3_2007::Modificar1Click);
}

TDateTime TFrmValoresB3_2007::fechaProceso() const {
    return session::reg::fieldDate(EdFecha);
}

QString TFrmValoresB3_2007::cartera() const {
    return Combo_Cartera->currentText().trimmed();
}

void TFrmValoresB3_2007::lockInputs(bool locked) {
    Combo_Cartera->setEnabled(!locked);
    EdFecha->setEnabled(!locked);
}

void TFrmValoresB3_2007::emptyList() {
    unsaved_ = false;
    T_TmpDatosB3.clear();
    refreshGrid(wwDBGrid1);
}

void TFrmValoresB3_2007::BTN_BuscarClick() {
    emptyList();
    const std::optional<QVariantList> chosen = session::searchRow(b3ValueSets());
    if (chosen && chosen->size() >= 2) {
        const QString elegida = chosen->at(0).toString().trimmed();
        const TDateTime fecha = chosen->at(1).toDouble();
        Combo_Cartera->setEditText(elegida);
        EdFecha->setText(session::reg::dateText(fecha));
        bool found = false;
        try {
            found = readB3ValueSet(DM_Variables_Menu().sEmpresa_Usuario, elegida, fecha, T_TmpDatosB3);
        } catch (const core::DbError& error) {
            T_TmpDatosB3.clear();
            DM_Comun().ShowError(error);
        }
        refreshGrid(wwDBGrid1);
        if (!found) return;
        wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, 0));
    }
    lockInputs(true);
    editing_ = false;
    Modificar1->setEnabled(false);
}

void TFrmValoresB3_2007::EditarCiaClick() {
    if (T_TmpDatosB3.isEmpty()) return;
    BTN_Buscar->setEnabled(false);
    lockInputs(true);
    editing_ = true;
    Modificar1->setEnabled(true);
}

void TFrmValoresB3_2007::Modificar1Click() {
    const int row = gridRow(wwDBGrid1, T_TmpDatosB3);
    if (row < 0 || !editing_) return;
    auto dialog = std::make_unique<TFrmIngValoresB3_2007>(fechaProceso(), this);
    try {
        dialog->openLists();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    T_TmpDatosB3.setRecNo(row + 1);
    dialog->campos().show(T_TmpDatosB3);
    const QString run = T_TmpDatosB3.asString(QStringLiteral("RUN")).trimmed();
    dialog->Ed_Run->setText(run.isEmpty() ? QString() : run + QLatin1Char('-') + T_TmpDatosB3.asString(QStringLiteral("DIG_RUN")).trimmed());
    if (session::execModal(*dialog) != QDialog::Accepted) return;
    try {
        applyDialog(*dialog, row);
    } catch (const core::DbError& error) {
        if (T_TmpDatosB3.state() != core::MemTable::State::Browse) T_TmpDatosB3.cancel();
        DM_Comun().ShowError(error);
        return;
    }
    unsaved_ = true;
    refreshGrid(wwDBGrid1);
    wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(row, 0));
}

void TFrmValoresB3_2007::applyDialog(const TFrmIngValoresB3_2007& d, int row) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const PortfolioFundClass fondo = portfolioFundClass(empresa, cartera());
    T_TmpDatosB3.setRecNo(row + 1);
    T_TmpDatosB3.edit();
    const auto set = [&](const char* field, const QString& value) {
        T_TmpDatosB3.field(QString::fromLatin1(field)).setAsString(value);
    };
    d.campos().store(T_TmpDatosB3);
    const QString run = d.Ed_Run->text().trimmed();
    const SplitRut rut = run.isEmpty() ? SplitRut{} : splitRut(run);
    set("RUN", rut.numero);
    set("DIG_RUN", rut.digito);
    set("Empresa", empresa);
    set("cartera", cartera());
    T_TmpDatosB3.field(QStringLiteral("Fecha_Proceso")).setAsDate(fechaProceso());
    set("TIPO_INSTRUMENTO", d.sInstrumento_Equiv);
    set("MONEDA_EQUIV", d.sMoneda_Equiv);
    set("Custodia_INV", d.sCustodia_INV);
    set("DESCRIPCION_Custodia", d.sDescripcion_Custodia.left(60));
    set("TSA", yesNo(d.ed_TSA->currentText().trimmed()));
    set("MODELO_PROPIO_DETERIORO", yesNo(d.edModeloPropioDeter->currentText().trimmed()));
    const QString noAplica = QStringLiteral("NO APLICA");
    const QString descripcion = DM_Comun().ValidaCaracteresCirculares(fondo.descripcion);
    switch (fondo.found) {
        case PortfolioFundClass::Found::Clafon:
            set("TIPO_FONDO", fondo.nodo);
            set("DESCRIPCION_FONDO", descripcion);
            set("NOMBRE_CARTERA", noAplica);
            break;
        case PortfolioFundClass::Found::Grupo:
            set("TIPO_FONDO", fondo.nodo == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL"));
            set("DESCRIPCION_FONDO", noAplica);
            set("NOMBRE_CARTERA", fondo.tipoCartera == QLatin1String("SUBCAR") ? descripcion : noAplica);
            break;
        case PortfolioFundClass::Found::None:
            set("TIPO_FONDO", QString());
            set("DESCRIPCION_FONDO", QString());
            set("NOMBRE_CARTERA", QString());
            break;
    }
    // A chosen investment type is kept by its first characters, as wide as the field.
    fitTextsToWidths(T_TmpDatosB3);
    T_TmpDatosB3.post();
}

bool TFrmValoresB3_2007::SpeedButton1Click() {
    if (T_TmpDatosB3.isEmpty() || cartera().isEmpty() || !editing_) return false;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const QString elegida = cartera();
    const TDateTime fecha = fechaProceso();
    // All or nothing: a failed statement leaves the set as it was and says no success.
    if (!session::reg::saveAtomically(
            [&](core::Database& db) { replaceB3ValueSet(db, empresa, elegida, fecha, T_TmpDatosB3); }))
        return false;
    unsaved_ = false;
    wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, 0));
    core::ui().information(windowTitle(), QStringLiteral(" Valores Grabados con Exito "));
    return true;
}

void TFrmValoresB3_2007::BTN_CancelaClick() {
    lockInputs(false);
    Combo_Cartera->setCurrentIndex(-1);
    Combo_Cartera->setEditText(QString());
    EdFecha->clear();
    BTN_Buscar->setEnabled(true);
    editing_ = false;
    Modificar1->setEnabled(false);
    emptyList();
}

void TFrmValoresB3_2007::otalRegistros1Click() {
    core::ui().information(QStringLiteral("Datos B12"), QStringLiteral("Total Registros: ") +
                                                            QString::number(T_TmpDatosB3.recordCount()));
}

void TFrmValoresB3_2007::done(int result) {
    if (!session::reg::mayClose(windowTitle(), unsaved_, [this] { return SpeedButton1Click(); })) return;
    QDialog::done(result);
}

}  // namespace circular1835
