#include "circular1835/b1/registers/TFrmClasifFondoOMD.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "circular1835/b1/registers/FundClassRegister.h"
#include "circular1835/b1/registers/RegisterInputs.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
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

const QString kTable = QStringLiteral("YQ_TRA_OMD_CLAFON");

void addAssignmentFields(core::MemTable& t) {
    t.addField(QStringLiteral("Empresa"), core::FieldType::String, 10);
    t.addField(QStringLiteral("Transaccion"), core::FieldType::String, 10);
    t.addField(QStringLiteral("Folio_Interno"), core::FieldType::String, 15);
    t.addField(QStringLiteral("Item_Omd"), core::FieldType::Float);
    t.addField(QStringLiteral("ClaFon"), core::FieldType::String, 5);
}

}  // namespace

TFrmClasifFondoOMD::TFrmClasifFondoOMD(QWidget* parent)
    : FundClassWindow(QStringLiteral("FrmClasifFondoOMD"), QStringLiteral("Casificacion de Fondos por OMD"), kTable,
                      parent) {
    addAssignmentFields(T_ClaFon);
    T_Busca_ClaFon.addField(QStringLiteral("Registro"), core::FieldType::Integer);
    addAssignmentFields(T_Busca_ClaFon);
    buildLayout();
    try {
        session::reg::fillGeneralCodes(Combo_ClaFon, QStringLiteral("CLAFON"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    BTN_CancelaClick();
}

bool TFrmClasifFondoOMD::checks() {
    const QString folio = Ed_Folio_Interno->text().trimmed();
    const double item = itemOnScreen();
    if (!itemGiven(folio, item)) return false;
    const QString claFon = codeOf(Combo_ClaFon);
    if (claFon.isEmpty())
        return refuse(QStringLiteral("ERROR AL GRABAR"), QStringLiteral("Debe ingresar Clasificacion de Fondo ..."),
                      Combo_ClaFon);
    if (Combo_ClaFon->findText(claFon) < 0) {
        Combo_ClaFon->setEditText(QString());
        return refuse(QStringLiteral("Clasificacion Fondo"), QStringLiteral("¡Código Incorrecto!"), Combo_ClaFon);
    }
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const std::optional<QString> transaccion = purchasedItem(empresa, folio, item, Ed_Item_Omd->text().trimmed());
    if (!transaccion) return false;
    saving_ = FundClass{empresa, *transaccion, folio, item, claFon};
    return true;
}

void TFrmClasifFondoOMD::buildLayout() {
    QHBoxLayout* bar = takeRecordButtons(RecordHints{});
    Ed_Folio_Interno = new QLineEdit(this);
    Ed_Folio_Interno->setObjectName(QStringLiteral("Ed_Folio_Interno"));
    Ed_Folio_Interno->setReadOnly(true);  // filled by the searches only
    BTN_buscar_Transacciones = namedButton(this, "BTN_buscar_Transacciones", QStringLiteral("Buscar Transacciones"));
    Ed_Item_Omd = new QLineEdit(this);
    Ed_Item_Omd->setObjectName(QStringLiteral("Ed_Item_Omd"));
    Ed_Item_Omd->setReadOnly(true);
    Combo_ClaFon = codeBox(this, QStringLiteral("Combo_ClaFon"), QStringLiteral("Clasificacion Fondo"), 10);
    BTN_Buscar = namedButton(this, "BTN_Buscar", QStringLiteral("..."));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Folio Interno :"), this), 0, 0);
    grid->addWidget(Ed_Folio_Interno, 0, 1);
    grid->addWidget(BTN_buscar_Transacciones, 0, 2);
    grid->addWidget(BTN_Buscar, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Item Omd :"), this), 1, 0);
    grid->addWidget(Ed_Item_Omd, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Fondo :"), this), 2, 0);
    grid->addWidget(Combo_ClaFon, 2, 1);
    layout->addLayout(grid);
    layout->addStretch();

    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmClasifFondoOMD::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrmClasifFondoOMD::BTN_EliminarClick);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmClasifFondoOMD::BTN_ModificarClick);
    connect(BTN_Confirma, &QPushButton::clicked, this, [this] { BTN_ConfirmaClick(); });
    connect(BTN_Cancela, &QPushButton::clicked, this, &TFrmClasifFondoOMD::BTN_CancelaClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmClasifFondoOMD::BTN_BuscarClick);
    connect(BTN_buscar_Transacciones, &QPushButton::clicked, this, &TFrmClasifFondoOMD::BTN_buscar_TransaccionesClick);
}

void TFrmClasifFondoOMD::showState(State state) {
    BTN_buscar_Transacciones->setEnabled(state == State::Inserting);
    BTN_Buscar->setEnabled(state == State::Empty || state == State::Browse);
    Ed_Folio_Interno->setEnabled(false);
    Ed_Item_Omd->setEnabled(false);
    Combo_ClaFon->setEnabled(state == State::Inserting || state == State::Editing);
}

void TFrmClasifFondoOMD::clearScreen() {
    T_ClaFon.clear();
    Ed_Folio_Interno->clear();
    Ed_Item_Omd->clear();
    Combo_ClaFon->setCurrentIndex(-1);
    Combo_ClaFon->setEditText(QString());
}

void TFrmClasifFondoOMD::showAssignment(const QString& empresa, const QString& transaccion, const QString& folio,
                                        double item, const QString& claFon) {
    clearScreen();
    T_ClaFon.append();
    T_ClaFon.field(QStringLiteral("Empresa")).setValue(empresa);
    T_ClaFon.field(QStringLiteral("Transaccion")).setValue(transaccion);
    T_ClaFon.field(QStringLiteral("Folio_Interno")).setValue(folio);
    T_ClaFon.field(QStringLiteral("Item_Omd")).setValue(item);
    T_ClaFon.field(QStringLiteral("ClaFon")).setValue(claFon);
    T_ClaFon.post();
    Ed_Folio_Interno->setText(folio);
    Ed_Item_Omd->setText(core::FormatGeneral(item, u'.'));
    Combo_ClaFon->setEditText(claFon);
}

double TFrmClasifFondoOMD::itemOnScreen() const {
    return numberOf(Ed_Item_Omd->text().trimmed()).value_or(0);
}

void TFrmClasifFondoOMD::BTN_BuscarClick() {
    if (editor_.open()) return;
    QList<FundClass> found;
    try {
        found = fundClassesOfExistingItems();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    fillSearchList(found.size(), [&](qsizetype i) {
        const FundClass& f = found[i];
        T_Busca_ClaFon.field(QStringLiteral("Empresa")).setValue(f.empresa);
        T_Busca_ClaFon.field(QStringLiteral("Transaccion")).setValue(f.transaccion);
        T_Busca_ClaFon.field(QStringLiteral("Folio_Interno")).setValue(f.folio);
        T_Busca_ClaFon.field(QStringLiteral("Item_Omd")).setValue(f.item);
        T_Busca_ClaFon.field(QStringLiteral("ClaFon")).setValue(f.claFon);
    });
    QList<QVariantList> rows;
    for (const FundClass& f : found)
        rows.append({f.empresa, f.transaccion, f.folio, f.item});
    TFrmBusqueda dialog(this);
    dialog.setWindowTitle(windowTitle());
    dialog.setRows({QStringLiteral("Empresa"), QStringLiteral("Transaccion"), QStringLiteral("Folio OMD"),
                    QStringLiteral("Item Omd")},
                   rows);
    if (session::execModal(dialog) != QDialog::Accepted) return;
    const std::optional<QVariantList> chosen = dialog.chosenRow();
    if (!chosen || chosen->value(0).toString().trimmed().isEmpty()) return;
    editor_.cancel();
    try {
        const std::optional<FundClass> row = readFundClass(chosen->value(0).toString().trimmed(),
                                                           chosen->value(1).toString().trimmed(),
                                                           chosen->value(2).toString().trimmed(), chosen->value(3).toDouble());
        if (!row) return;
        showAssignment(row->empresa, row->transaccion, row->folio, row->item, row->claFon);
        editor_.browse();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmClasifFondoOMD::BTN_InsertarClick() {
    if (!editor_.beginInsert()) return;
    T_ClaFon.append();
    BTN_buscar_Transacciones->setFocus(Qt::OtherFocusReason);
}

void TFrmClasifFondoOMD::BTN_buscar_TransaccionesClick() {
    if (editor_.state() != State::Inserting) return;
    QString cartera;
    QString folio;
    double item = 0;
    QString transaccion;
    TDateTime fecha = 0;
    if (!DM_Ayuda_Transacciones().Ayuda_Transacciones_Con_Item(DM_Variables_Menu().sLogin_sistema,
                                                                DM_Variables_Menu().sEmpresa_Usuario, cartera, QString(),
                                                                folio, item, transaccion, fecha))
        return;
    showChosenItem(T_ClaFon, Ed_Folio_Interno, Ed_Item_Omd, folio, item);
    T_ClaFon.field(QStringLiteral("Transaccion")).setValue(transaccion);
}

bool TFrmClasifFondoOMD::BTN_ConfirmaClick() {
    // Delete and insert stand or fall together: a failed insert keeps the stored class.
    if (!editor_.save([this](core::Database& db) {
            replaceItemRow(kTable, [&] { deleteFundClass(db, saving_); }, [&] { insertFundClass(db, saving_); });
        }))
        return false;
    showAssignment(saving_.empresa, saving_.transaccion, saving_.folio, saving_.item, saving_.claFon);
    return true;
}

void TFrmClasifFondoOMD::BTN_EliminarClick() {
    if (T_ClaFon.isEmpty()) return;
    const ShownItem shown = shownItem(T_ClaFon);
    const FundClass key{shown.empresa, shown.transaccion, shown.folio, shown.item, QString()};
    editor_.remove(windowTitle(), QStringLiteral("Está seguro de borrar el registro?"),
                   [&key](core::Database& db) { deleteItemRow(kTable, [&] { deleteFundClass(db, key); }); }, true);
}

}  // namespace circular1835
