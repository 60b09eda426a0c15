// unity-build: separate (its file-local names repeat those of a file beside it)
#include "mortgage_loans/TFrmTasacionBienR.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "mortgage_loans/AppraisalStore.h"
#include "mortgage_loans/Controls.h"
#include "mortgage_loans/LoanTables.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace mortgage_loans {

using session::reg::fieldAmount;
using session::reg::fieldDate;
using session::reg::refuse;

namespace {

const QString kHint = QStringLiteral("En Miles de Pesos");

}  // namespace

TFrmTasacionBienR::TFrmTasacionBienR(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmTasacionBienR"));
    setWindowTitle(QStringLiteral("Tasación Mutuo Hipotecario"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    BTN_Insertar = button(this, bar, "BTN_Insertar", QStringLiteral("Insertar"));
    BTN_Eliminar = button(this, bar, "BTN_Eliminar", QStringLiteral("Eliminar"));
    BTN_Modificar = button(this, bar, "BTN_Modificar", QStringLiteral("Modificar"));
    BTN_Confirma = button(this, bar, "BTN_Confirma", QStringLiteral("Confirmar"));
    BTN_Cancela = button(this, bar, "BTN_Cancela", QStringLiteral("Cancelar"));
    bar->addStretch();
    auto* salir = button(this, bar, "f", QStringLiteral("Salir"));
    layout->addLayout(bar);
    auto* form = new QFormLayout;
    Ed_Folio_Interno = textField(this, "Ed_Folio_Interno", 15);
    Ed_Item_Omd = textField(this, "Ed_Item_Omd", 9);
    Ed_Folio_Interno->setReadOnly(true);
    Ed_Item_Omd->setReadOnly(true);
    auto* folio = new QHBoxLayout;
    folio->addWidget(Ed_Folio_Interno);
    Btn_Tasacion = button(this, folio, "Btn_Tasacion", QStringLiteral("..."), QStringLiteral("Buscar Tasaciones Asociadas a OMD"));
    form->addRow(QStringLiteral("Folio Interno :"), folio);
    form->addRow(QStringLiteral("Item :"), Ed_Item_Omd);
    edFecha_Desde = session::fields::dateField(this, QStringLiteral("edFecha_Desde"), QStringLiteral("Fecha Desde"));
    EdFecha_Hasta = session::fields::dateField(this, QStringLiteral("EdFecha_Hasta"), QStringLiteral("Fecha Hasta"));
    Ed_Tasacion1 = session::fields::numberField(this, QStringLiteral("Ed_Tasacion1"), QStringLiteral("Tasación 1"));
    Ed_Tasacion2 = session::fields::numberField(this, QStringLiteral("Ed_Tasacion2"), QStringLiteral("Tasación 2"));
    Ed_Observacion1 = textField(this, "Ed_Observacion1", 60);
    Ed_Observacion2 = textField(this, "Ed_Observacion2", 60);
    Cbo_Moneda = session::reg::lookupField(this, QStringLiteral("Cbo_Moneda"), QStringLiteral("Moneda"), QStringLiteral("Monedas"));
    Cbo_Moneda->lineEdit()->setMaxLength(10);
    for (QLineEdit* amount : {Ed_Tasacion1, Ed_Tasacion2}) amount->setToolTip(kHint);
    form->addRow(QStringLiteral("Fecha Desde :"), edFecha_Desde);
    form->addRow(QStringLiteral("Fecha Hasta :"), EdFecha_Hasta);
    form->addRow(QStringLiteral("Tasación 1 :"), Ed_Tasacion1);
    form->addRow(QStringLiteral("Observación 1 :"), Ed_Observacion1);
    form->addRow(QStringLiteral("Tasación 2 :"), Ed_Tasacion2);
    form->addRow(QStringLiteral("Observación 2 :"), Ed_Observacion2);
    form->addRow(QStringLiteral("Moneda Tasación :"), Cbo_Moneda);
    layout->addLayout(form);

    editor_.show = [this](State s) { showState(s); };
    editor_.clear = [this] { clearFields(); };
    editor_.validate = [this] { return checkSave(); };
    // Replacing the appraisal of a start already kept is asked first (a delete asks its own question).
    editor_.storeReady = [this] {
        if (!editor_.open() || !appraisalExists(key(), fieldDate(edFecha_Desde))) return true;
        return core::ui().question(QStringLiteral("Tasación Mutuo Hipotecario"),
                                   QStringLiteral("Ya existe un registro a esta fecha, desea reemplazarlo?"), false);
    };
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmTasacionBienR::insertRecord);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmTasacionBienR::modifyRecord);
    connect(BTN_Cancela, &QPushButton::clicked, this, &TFrmTasacionBienR::reset);
    connect(BTN_Confirma, &QPushButton::clicked, this, [this] { save(); });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { remove(); });
    connect(Btn_Tasacion, &QPushButton::clicked, this, &TFrmTasacionBienR::search);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    try {
        session::reg::fillLookup(Cbo_Moneda, currencyCodes());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    reset();
}

void TFrmTasacionBienR::setLoan(const LoanKey& loan) {
    sEmpresa = loan.empresa;
    sTransaccion = loan.transaccion;
    Ed_Folio_Interno->setText(loan.folio.trimmed());
    Ed_Item_Omd->setText(QString::number(loan.item, 'f', 0));
    reset();
}

LoanKey TFrmTasacionBienR::key() const {
    return {DM_Variables_Menu().sEmpresa_Usuario, sTransaccion, text(Ed_Folio_Interno), text(Ed_Item_Omd).toDouble()};
}

void TFrmTasacionBienR::showState(State state) {
    Btn_Tasacion->setEnabled(state == State::Empty || state == State::Browse);
    edFecha_Desde->setEnabled(state == State::Inserting);
    for (QWidget* w : std::initializer_list<QWidget*>{EdFecha_Hasta, Ed_Tasacion1, Ed_Observacion1, Ed_Tasacion2,
                                                      Ed_Observacion2, Cbo_Moneda})
        w->setEnabled(editor_.open());
}

void TFrmTasacionBienR::clearFields() {
    for (QLineEdit* e : {edFecha_Desde, EdFecha_Hasta, Ed_Observacion1, Ed_Observacion2}) e->clear();
    for (QLineEdit* e : {Ed_Tasacion1, Ed_Tasacion2}) e->setText(QStringLiteral("0"));
    Cbo_Moneda->setEditText(QString());
}

void TFrmTasacionBienR::reset() { editor_.cancel(); }

void TFrmTasacionBienR::insertRecord() {
    if (!editor_.beginInsert()) return;
    Ed_Tasacion1->clear();
    Ed_Tasacion2->clear();
    edFecha_Desde->setFocus(Qt::OtherFocusReason);
}

void TFrmTasacionBienR::modifyRecord() {
    if (fieldDate(edFecha_Desde) == core::kNullDate || !editor_.beginEdit()) return;
    EdFecha_Hasta->setFocus(Qt::OtherFocusReason);
}

void TFrmTasacionBienR::search() {
    if (editor_.open()) return;
    const std::optional<QVariantList> row = session::searchRow(appraisalSearch(key()));
    if (!row || row->isEmpty() || row->at(0).isNull()) return;
    showAppraisal(row->at(0).toDouble());
}

bool TFrmTasacionBienR::showAppraisal(TDateTime desde) {
    try {
        const std::optional<Appraisal> a = readAppraisal(key(), desde);
        if (!a) return false;
        editor_.cancel();
        edFecha_Desde->setText(session::reg::dateText(a->desde));
        EdFecha_Hasta->setText(session::reg::dateText(a->hasta));
        Ed_Tasacion1->setText(session::fields::numberText(a->tasacion1));
        Ed_Observacion1->setText(a->observacion1);
        Ed_Tasacion2->setText(session::fields::numberText(a->tasacion2));
        Ed_Observacion2->setText(a->observacion2);
        Cbo_Moneda->setEditText(a->moneda);
        editor_.browse();
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

bool TFrmTasacionBienR::checkSave() {
    const QString title = caption();
    if (fieldDate(edFecha_Desde) == core::kNullDate)
        return refuse(title, QStringLiteral("No se ha ingresado Fecha Desde correcta "), edFecha_Desde);
    if (!session::fields::checkFields(this, title)) return false;
    if (fieldAmount(Ed_Tasacion1) != 0 && text(Ed_Observacion1).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Tasador 1"), Ed_Observacion1);
    if (fieldAmount(Ed_Tasacion2) != 0 && text(Ed_Observacion2).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Tasador 2"), Ed_Observacion2);
    if (Cbo_Moneda->currentText().trimmed().isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Moneda de Tasacion"), Cbo_Moneda);
    return true;
}

bool TFrmTasacionBienR::save() {
    Appraisal a;
    a.desde = fieldDate(edFecha_Desde);
    a.hasta = fieldDate(EdFecha_Hasta);
    a.tasacion1 = fieldAmount(Ed_Tasacion1);
    a.observacion1 = text(Ed_Observacion1);
    a.tasacion2 = fieldAmount(Ed_Tasacion2);
    a.observacion2 = text(Ed_Observacion2);
    a.moneda = Cbo_Moneda->currentText().trimmed();
    const LoanKey loan = key();
    // What is no date or number is refused by the checks before anything is written.
    if (!editor_.save([&](core::Database& db) { writeAppraisal(db, loan, a); })) return false;
    reset();
    return true;
}

bool TFrmTasacionBienR::remove() {
    const QString title = QStringLiteral("Tasación de Mutuo Hipotecario");
    if (session::fields::isBlank(edFecha_Desde)) return false;
    if (text(Ed_Folio_Interno).isEmpty()) return refuse(title, QStringLiteral("! Folio Incorrecto !"));
    if (text(Ed_Item_Omd).isEmpty()) return refuse(title, QStringLiteral("! Item Incorrecto !"));
    const TDateTime desde = fieldDate(edFecha_Desde);
    if (desde == core::kNullDate) return refuse(title, QStringLiteral("No se a ingresado Fecha Desde correcta "));
    const LoanKey loan = key();
    return editor_.remove(title, QStringLiteral("Está seguro de borrar el registro?"),
                          [&](core::Database& db) { deleteAppraisal(db, loan, desde); }, false,
                          session::reg::RecordEditor::DeleteFrom::AnyState);
}

}  // namespace mortgage_loans
