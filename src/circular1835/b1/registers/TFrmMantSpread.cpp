// unity-build: separate (its file-local names repeat those of a file beside it)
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
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Transacciones.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

namespace {

const QString kTable = QStringLiteral("YQ_SUP_1658_SPREAD");

QLineEdit* edit(QWidget* parent, const char* name, const QString& pattern) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    return e;
}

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
    editor_.show = [this](State state) { showState(state); };
    editor_.clear = [this] {
        clearScreen();
        clearInstrument();
    };
    editor_.validate = [this] {
        const QString folio = Ed_Folio_Interno->text().trimmed();
        const double item = itemOnScreen();
        if (!itemGiven(folio, item))
            return false;
        if (!session::fields::checkField(Ed_Spread, QStringLiteral("ERROR AL GRABAR")))
            return false;
        const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
        const std::optional<QString> transaccion = purchasedItem(empresa, folio, item, Ed_Item_Omd->text().trimmed());
        if (!transaccion) return false;
        saving_ = Spread{empresa, *transaccion, folio, item, spreadOnScreen()};
        return true;
    };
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
    Ed_Spread = session::fields::numberField(this, QStringLiteral("Ed_Spread"), QStringLiteral("Spread"));
    edInstrumento = session::reg::lookupField(this, QStringLiteral("edInstrumento"),
                                              QStringLiteral("Instrumento"), QStringLiteral("Instrumento"));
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

void TFrmMantSpread::showState(State state) {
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
    Ed_Spread->setText(session::fields::numberText(spread));
}

double TFrmMantSpread::itemOnScreen() const {
    return numberOf(Ed_Item_Omd->text().trimmed()).value_or(0);
}

double TFrmMantSpread::spreadOnScreen() const {
    return session::fields::numberOf(Ed_Spread).value_or(0);
}

void TFrmMantSpread::BTN_BuscarClick() {
    if (editor_.open()) return;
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
    editor_.browse();
}

void TFrmMantSpread::BTN_InsertarClick() {
    if (!editor_.beginInsert()) return;
    T_Spread.append();
    BTN_buscar_Transacciones->setFocus(Qt::OtherFocusReason);
}

void TFrmMantSpread::BTN_buscar_TransaccionesClick() {
    if (editor_.state() != State::Inserting) return;
    QString folio;
    double item = 0;
    if (!DM_Ayuda_Transacciones().Ayuda_Transacciones_Con_Item_e_Instrumento(
            DM_Variables_Menu().sLogin_sistema, QString(), DM_Variables_Menu().sEmpresa_Usuario, QString(), QString(),
            core::UpperCase(edInstrumento->currentText().trimmed()), folio, item))
        return;
    showChosenItem(T_Spread, Ed_Folio_Interno, Ed_Item_Omd, folio, item);
}

void TFrmMantSpread::BTN_ModificarClick() {
    if (!editor_.beginEdit()) return;
    Ed_Spread->setFocus(Qt::OtherFocusReason);
}

bool TFrmMantSpread::BTN_ConfirmaClick() {
    // Delete and insert stand or fall together: a failed insert keeps the stored spread, and the
    // edit stays open to try again.
    if (!editor_.save([this](core::Database& db) {
            replaceItemRow(kTable, [&] { deleteSpread(db, saving_); }, [&] { insertSpread(db, saving_); });
        }))
        return false;
    showSpread(saving_.empresa, saving_.transaccion, saving_.folio, saving_.item, saving_.spread);
    return true;
}

void TFrmMantSpread::BTN_EliminarClick() {
    if (T_Spread.isEmpty()) return;
    const ShownItem shown = shownItem(T_Spread);
    const Spread key{shown.empresa, shown.transaccion, shown.folio, shown.item, 0};
    editor_.remove(windowTitle(), QStringLiteral("Está seguro de borrar el registro?"),
                   [&key](core::Database& db) { deleteItemRow(kTable, [&] { deleteSpread(db, key); }); }, true);
}

void TFrmMantSpread::BTN_CancelaClick() { editor_.cancel(); }

void TFrmMantSpread::Btn_CargaClick() {
    TFrm_CargaSpread dialog(this);
    session::execModal(dialog);
}

void TFrmMantSpread::BtnTXTClick() {
    writeSpreadTemplate(windowTitle());
}

}  // namespace circular1835
