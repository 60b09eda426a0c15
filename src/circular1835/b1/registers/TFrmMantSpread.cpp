#include "circular1835/b1/registers/TFrmMantSpread.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

#include "circular1835/b1/registers/FundClassRegister.h"
#include "circular1835/b1/registers/RegisterInputs.h"
#include "circular1835/b1/registers/SpreadRegister.h"
#include "circular1835/b1/registers/TFrm_CargaSpread.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "reports/export/ExportValueText.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Transacciones.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

using session::reg::refuse;

namespace {

const QString kTable = QStringLiteral("YQ_SUP_1658_SPREAD");
const QString kSaveTitle = QStringLiteral("ERROR AL GRABAR");
const QString kDbTitle = QStringLiteral("ERROR de BASE de DATOS");
const QString kDeleteError = QStringLiteral("Error al Borrar Registro de Tabla YQ_SUP_1658_SPREAD");
const QString kInsertError = QStringLiteral("Error al Insertar Registro en Tabla YQ_SUP_1658_SPREAD");

QLineEdit* edit(QWidget* parent, const char* name, const QString& pattern) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    return e;
}

// A typed spread: the regional decimal mark or a point; empty is 0.
double spreadOf(const QString& text) {
    return numberOf(QString(text.trimmed()).replace(QLatin1Char(','), QLatin1Char('.'))).value_or(0);
}

QString spreadText(double value) { return reports::GeneralFloatText(value, reports::SessionDecimalSeparator()); }

}  // namespace

TFrmMantSpread::TFrmMantSpread(QWidget* parent) : QWidget(parent), T_Spread(QStringLiteral("T_Spread")) {
    setObjectName(QStringLiteral("FrmMantSpread"));
    setWindowTitle(QStringLiteral("Mantenedor de Spread"));
    T_Spread.addField(QStringLiteral("Empresa"), core::FieldType::String, 10);
    T_Spread.addField(QStringLiteral("Transaccion"), core::FieldType::String, 10);
    T_Spread.addField(QStringLiteral("Folio_Interno"), core::FieldType::String, 15);
    T_Spread.addField(QStringLiteral("Item_Omd"), core::FieldType::Float);
    T_Spread.addField(QStringLiteral("Spread"), core::FieldType::Float);
    buildLayout();
    try {
        session::reg::fillLookup(edInstrumento,
                                 QStringLiteral("SELECT COD_INSTRUMENTO FROM YQ_FIN_INSTRUM ORDER BY COD_INSTRUMENTO"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    BTN_CancelaClick();
}

void TFrmMantSpread::buildLayout() {
    BTN_Modificar = namedButton(this, "BTN_Modificar", QStringLiteral("Modificar"));
    BTN_Insertar = namedButton(this, "BTN_Insertar", QStringLiteral("Insertar"));
    BTN_Eliminar = namedButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"));
    BTN_Confirma = namedButton(this, "BTN_Confirma", QStringLiteral("Grabar"));
    BTN_Cancela = namedButton(this, "BTN_Cancela", QStringLiteral("Cancelar"));
    BTN_Salir = namedButton(this, "BTN_Salir", QStringLiteral("Salir"));
    Ed_Folio_Interno = new QLineEdit(this);
    Ed_Folio_Interno->setObjectName(QStringLiteral("Ed_Folio_Interno"));
    Ed_Folio_Interno->setMaxLength(15);
    keepUpperCase(Ed_Folio_Interno);
    BTN_buscar_Transacciones = namedButton(this, "BTN_buscar_Transacciones", QStringLiteral("Buscar Transacciones"));
    BTN_Buscar = namedButton(this, "BTN_Buscar", QStringLiteral("..."));
    Ed_Item_Omd = edit(this, "Ed_Item_Omd", QStringLiteral("\\d{0,10}"));
    Ed_Spread = edit(this, "Ed_Spread", QStringLiteral("-?\\d{0,5}([.,]\\d{0,4})?"));
    edInstrumento = session::reg::lookupField(this, QStringLiteral("edInstrumento"), QStringLiteral("Instrumento"),
                                              QStringLiteral("Instrumento"));
    edInstrumento->lineEdit()->setMaxLength(10);
    edInstrumento->setToolTip(QStringLiteral("Código"));
    keepUpperCase(edInstrumento->lineEdit());
    Btn_Carga = namedButton(this, "Btn_Carga", QStringLiteral("&Carga"));
    BtnTXT = namedButton(this, "BtnTXT", QStringLiteral("&Estructura"));

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    for (QPushButton* b : {BTN_Modificar, BTN_Insertar, BTN_Eliminar, BTN_Confirma, BTN_Cancela}) bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(BTN_Salir);
    layout->addLayout(bar);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Instrumento :"), this), 0, 0);
    grid->addWidget(edInstrumento, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Folio Interno :"), this), 1, 0);
    grid->addWidget(Ed_Folio_Interno, 1, 1);
    grid->addWidget(BTN_buscar_Transacciones, 1, 2);
    grid->addWidget(BTN_Buscar, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Item Omd :"), this), 2, 0);
    grid->addWidget(Ed_Item_Omd, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Spread :"), this), 3, 0);
    grid->addWidget(Ed_Spread, 3, 1);
    layout->addLayout(grid);
    auto* files = new QHBoxLayout;
    files->addWidget(Btn_Carga);
    files->addWidget(BtnTXT);
    files->addStretch();
    layout->addLayout(files);
    layout->addStretch();

    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmMantSpread::BTN_ModificarClick);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmMantSpread::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrmMantSpread::BTN_EliminarClick);
    connect(BTN_Confirma, &QPushButton::clicked, this, [this] { BTN_ConfirmaClick(); });
    connect(BTN_Cancela, &QPushButton::clicked, this, &TFrmMantSpread::BTN_CancelaClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmMantSpread::BTN_BuscarClick);
    connect(BTN_buscar_Transacciones, &QPushButton::clicked, this, &TFrmMantSpread::BTN_buscar_TransaccionesClick);
    connect(Btn_Carga, &QPushButton::clicked, this, &TFrmMantSpread::Btn_CargaClick);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrmMantSpread::BtnTXTClick);
}

void TFrmMantSpread::setState(State state) {
    state_ = state;
    const bool inserting = state == State::Inserting;
    BTN_buscar_Transacciones->setEnabled(inserting);
    edInstrumento->setEnabled(inserting);
    Ed_Folio_Interno->setEnabled(inserting);
    Ed_Item_Omd->setEnabled(inserting);
    Ed_Spread->setEnabled(inserting || state == State::Editing);
    BTN_Buscar->setEnabled(state == State::Empty || state == State::Browse);
}

void TFrmMantSpread::clearScreen() {
    T_Spread.clear();
    Ed_Folio_Interno->clear();
    Ed_Item_Omd->clear();
    Ed_Spread->clear();
}

void TFrmMantSpread::clearInstrument() {
    edInstrumento->setCurrentIndex(-1);
    edInstrumento->setEditText(QString());
}

void TFrmMantSpread::showSpread(const QString& empresa, const QString& transaccion, const QString& folio, double item,
                                double spread) {
    clearScreen();
    T_Spread.append();
    T_Spread.field(QStringLiteral("Empresa")).setValue(empresa);
    T_Spread.field(QStringLiteral("Transaccion")).setValue(transaccion);
    T_Spread.field(QStringLiteral("Folio_Interno")).setValue(folio);
    T_Spread.field(QStringLiteral("Item_Omd")).setValue(item);
    T_Spread.field(QStringLiteral("Spread")).setValue(spread);
    T_Spread.post();
    Ed_Folio_Interno->setText(folio);
    Ed_Item_Omd->setText(core::FormatGeneral(item, u'.'));
    Ed_Spread->setText(spreadText(spread));
}

double TFrmMantSpread::itemOnScreen() const {
    return numberOf(Ed_Item_Omd->text().trimmed()).value_or(0);
}

double TFrmMantSpread::spreadOnScreen() const {
    return spreadOf(Ed_Spread->text());
}

void TFrmMantSpread::BTN_BuscarClick() {
    if (state_ == State::Inserting || state_ == State::Editing) return;
    QString table = kTable;
    if (!DM_Comun().tableOwnerChecked(table)) return;
    QList<Spread> found;
    try {
        found = allSpreads();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    QList<QVariantList> rows;
    for (const Spread& s : found) rows.append({s.folio, s.item, s.spread, s.empresa, s.transaccion});
    TFrmBusqueda dialog(this);
    dialog.setWindowTitle(QStringLiteral("Busca Omd"));
    // Company and transaction ride along hidden: they complete the chosen row's key.
    dialog.setRows({QStringLiteral("Folio"), QStringLiteral("Item"), QStringLiteral("Spread"),
                    QStringLiteral("Empresa"), QStringLiteral("Transaccion")},
                   rows);
    dialog.Grid->setColumnHidden(3, true);
    dialog.Grid->setColumnHidden(4, true);
    if (session::execModal(dialog) != QDialog::Accepted) return;
    const std::optional<QVariantList> chosen = dialog.chosenRow();
    if (!chosen || chosen->value(0).toString().trimmed().isEmpty()) return;
    showSpread(chosen->value(3).toString().trimmed(), chosen->value(4).toString().trimmed(),
               chosen->value(0).toString().trimmed(), chosen->value(1).toDouble(), chosen->value(2).toDouble());
    setState(State::Browse);
}

void TFrmMantSpread::BTN_InsertarClick() {
    if (state_ == State::Inserting || state_ == State::Editing) return;
    clearScreen();
    T_Spread.append();
    clearInstrument();
    setState(State::Inserting);
    BTN_buscar_Transacciones->setFocus(Qt::OtherFocusReason);
}

void TFrmMantSpread::BTN_buscar_TransaccionesClick() {
    if (state_ != State::Inserting) return;
    QString folio;
    double item = 0;
    if (!DM_Ayuda_Transacciones().Ayuda_Transacciones_Con_Item_e_Instrumento(
            DM_Variables_Menu().sLogin_sistema, QString(), DM_Variables_Menu().sEmpresa_Usuario, QString(), QString(),
            core::UpperCase(edInstrumento->currentText().trimmed()), folio, item))
        return;
    const QString canonical = canonicalFolio(folio).value_or(folio.trimmed());
    Ed_Folio_Interno->setText(canonical);
    Ed_Item_Omd->setText(core::FormatGeneral(item, u'.'));
    if (T_Spread.state() == core::MemTable::State::Browse) T_Spread.edit();
    T_Spread.field(QStringLiteral("Folio_Interno")).setValue(canonical);
    T_Spread.field(QStringLiteral("Item_Omd")).setValue(item);
}

void TFrmMantSpread::BTN_ModificarClick() {
    if (state_ != State::Browse) return;
    setState(State::Editing);
    Ed_Spread->setFocus(Qt::OtherFocusReason);
}

bool TFrmMantSpread::BTN_ConfirmaClick() {
    if (state_ != State::Inserting && state_ != State::Editing) return false;
    const QString folio = Ed_Folio_Interno->text().trimmed();
    const double item = itemOnScreen();
    if (folio.isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe ingresar Folio de OMD"));
    if (item == 0) return refuse(kSaveTitle, QStringLiteral("Debe ingresar Item de Folio"));
    // A spread that is no number is refused rather than stored as 0.
    const QString spread = Ed_Spread->text().trimmed();
    if (!spread.isEmpty() && !numberOrRefuse(QString(spread).replace(QLatin1Char(','), QLatin1Char('.')), kSaveTitle, Ed_Spread))
        return false;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    std::optional<QString> transaccion;
    try {
        transaccion = purchaseTransaction(empresa, folio, item);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    if (!transaccion)
        return refuse(kSaveTitle, QStringLiteral(" Folio : ") + folio + QStringLiteral(" Item : ") +
                                      Ed_Item_Omd->text().trimmed() + QStringLiteral(" No Existe"));

    const Spread row{empresa, *transaccion, folio, item, spreadOnScreen()};
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    // Delete and insert stand or fall together: a failed insert keeps the stored spread, and the
    // edit stays open to try again.
    try {
        core::TransactionGuard guard(db);
        try {
            deleteSpread(db, row);
        } catch (const core::DbError&) {
            return refuse(kDbTitle, kDeleteError);
        }
        try {
            insertSpread(db, row);
        } catch (const core::DbError&) {
            return refuse(kSaveTitle, kInsertError);
        }
        guard.commit();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    showSpread(row.empresa, row.transaccion, row.folio, row.item, row.spread);
    setState(State::Browse);
    return true;
}

void TFrmMantSpread::BTN_EliminarClick() {
    if (state_ != State::Browse || T_Spread.isEmpty()) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("Está seguro de borrar el registro?"))) return;
    T_Spread.first();
    const Spread key{T_Spread.field(QStringLiteral("Empresa")).asString(),
                     T_Spread.field(QStringLiteral("Transaccion")).asString(),
                     T_Spread.field(QStringLiteral("Folio_Interno")).asString(),
                     T_Spread.field(QStringLiteral("Item_Omd")).asFloat(), 0};
    try {
        deleteSpread(dmBaseDatos().Conexion_BaseDatos, key);
    } catch (const core::DbError&) {
        refuse(kDbTitle, kDeleteError);
        return;
    }
    BTN_CancelaClick();
}

void TFrmMantSpread::BTN_CancelaClick() {
    clearScreen();
    clearInstrument();
    setState(State::Empty);
}

void TFrmMantSpread::Btn_CargaClick() {
    TFrm_CargaSpread dialog(this);
    session::execModal(dialog);
}

void TFrmMantSpread::BtnTXTClick() {
    writeSpreadTemplate(windowTitle());
}

}  // namespace circular1835
