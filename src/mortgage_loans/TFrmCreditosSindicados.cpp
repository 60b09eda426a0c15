// unity-build: separate (its file-local names repeat those of a file beside it)
#include "mortgage_loans/TFrmCreditosSindicados.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "mortgage_loans/Controls.h"
#include "mortgage_loans/CreditStore.h"
#include "mortgage_loans/LoanTables.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Identidades.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/tools/ValRut.h"

namespace mortgage_loans {

using session::reg::fieldAmount;
using session::reg::refuse;

namespace {

const QString kSaveTitle = QStringLiteral("ERROR AL GRABAR");

QString comboText(const QComboBox* c) { return c == nullptr ? QString() : c->currentText().trimmed(); }

}  // namespace

TFrmCreditosSindicados::TFrmCreditosSindicados(QWidget* parent) : TFrmCreditosSindicados(true, parent) {}

TFrmCreditosSindicados::TFrmCreditosSindicados(bool withRegister, QWidget* parent)
    : QWidget(parent), withRegister_(withRegister) {
    setObjectName(withRegister ? QStringLiteral("FrmCreditosSindicados") : QStringLiteral("FrmCreditosSindicados_Anterior"));
    setWindowTitle(QStringLiteral("Mantenedor Datos Adicionales a Creditos Sindicados"));
    build();
}

TFrmCreditosSindicados_Anterior::TFrmCreditosSindicados_Anterior(QWidget* parent) : TFrmCreditosSindicados(false, parent) {}

void TFrmCreditosSindicados::build() {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    BTN_Insertar = button(this, bar, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Insertar"));
    BTN_Eliminar = button(this, bar, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar"));
    BTN_Modificar = button(this, bar, "BTN_Modificar", QStringLiteral("Modificar"), QStringLiteral("Modificar"));
    BTN_Confirma = button(this, bar, "BTN_Confirma", QStringLiteral("Confirmar"), QStringLiteral("Modificar"));
    BTN_Cancela = button(this, bar, "BTN_Cancela", QStringLiteral("Cancelar"), QStringLiteral("Modificar"));
    bar->addStretch();
    BTN_Salir = button(this, bar, "BTN_Salir", QStringLiteral("Salir"));
    layout->addLayout(bar);

    auto* form = new QFormLayout;
    auto row = [&](const QString& label, QWidget* field, QPushButton* b1 = nullptr, QPushButton* b2 = nullptr) {
        auto* h = new QHBoxLayout;
        h->addWidget(field);
        for (QPushButton* b : {b1, b2}) {
            if (b != nullptr) h->addWidget(b);
        }
        form->addRow(label, h);
    };
    Ed_Folio_Interno = digitsField(this, "Ed_Folio_Interno", 15);
    BTN_buscar_Transacciones = button(this, nullptr, "BTN_buscar_Transacciones", QStringLiteral("..."),
                                      QStringLiteral("Buscar Transacciones"));
    BTN_Buscar = button(this, nullptr, "BTN_Buscar", QStringLiteral("Buscar"),
                        QStringLiteral("Buscar Bienes OMD asociadas a  Bienes Raíces Ingresados"));
    row(QStringLiteral("Folio Interno :"), Ed_Folio_Interno, BTN_buscar_Transacciones, BTN_Buscar);
    Ed_Item_Omd = digitsField(this, "Ed_Item_Omd", 10);
    BTN_buscar_Transacciones_item = button(this, nullptr, "BTN_buscar_Transacciones_item", QStringLiteral("..."),
                                           QStringLiteral("Buscar Transacciones (ITEM)"));
    row(QStringLiteral("Item Omd :"), Ed_Item_Omd, BTN_buscar_Transacciones_item);
    if (withRegister_) {
        Ed_ID_Credito = session::reg::lookupField(this, QStringLiteral("Ed_ID_Credito"), QStringLiteral("ID Credito"),
                                                  QStringLiteral("ID Credito"));
        form->addRow(QStringLiteral("ID Credito :"), Ed_ID_Credito);
    }
    Ed_Deudor = textField(this, "Ed_Deudor", 60, false);
    form->addRow(QStringLiteral("Nombre Deudor :"), Ed_Deudor);
    Ed_Credencial = textField(this, "Ed_Credencial", 20);
    form->addRow(QStringLiteral("Credencial :"), Ed_Credencial);
    Ed_Porcentaje = session::fields::numberField(this, QStringLiteral("Ed_Porcentaje"), QStringLiteral("% Participacion"));
    form->addRow(QStringLiteral("% Participacion :"), Ed_Porcentaje);
    Ed_Monto_Prestamo =
        session::fields::numberField(this, QStringLiteral("Ed_Monto_Prestamo"), QStringLiteral("Monto Total Prestamo"));
    form->addRow(withRegister_ ? QStringLiteral("Monto Total Prestamo :") : QStringLiteral("Monto Total  \n Prestamo :"),
                 Ed_Monto_Prestamo);
    Combo_Moneda = session::reg::lookupField(this, QStringLiteral("Combo_Moneda"), QStringLiteral("Moneda"), QStringLiteral("Monedas"));
    form->addRow(QStringLiteral("Moneda :"), Combo_Moneda);
    Ed_Lider = textField(this, "Ed_Lider", 10);
    Btn_Lider = button(this, nullptr, "Btn_Lider", QStringLiteral("..."));
    row(QStringLiteral("Lider :"), Ed_Lider, Btn_Lider);
    Combo_Clasif_Bco_Lider = session::reg::lookupField(this, QStringLiteral("Combo_Clasif_Bco_Lider"),
                                                       QStringLiteral("Clasificacion Bco. Lider"),
                                                       QStringLiteral("Clasificacion Bco. Lider"));
    form->addRow(QStringLiteral("Clasificacion Bco. Lider:"), Combo_Clasif_Bco_Lider);
    layout->addLayout(form);
    // With the register, the debtor, amount and currency are the identifier's.
    for (QLineEdit* e : {Ed_Deudor, Ed_Credencial, Ed_Monto_Prestamo, Ed_Lider}) e->setReadOnly(withRegister_ || e == Ed_Lider);
    Combo_Moneda->setEnabled(!withRegister_);

    defineSyndicatedRecord(record_, withRegister_);
    const QList<QPair<const char*, QWidget*>> bound{
        {"Folio_Interno", Ed_Folio_Interno}, {"Nombre_Deudor", Ed_Deudor}, {"Credencial", Ed_Credencial},
        {"Porc_Participacion", Ed_Porcentaje}, {"Monto_Prestamo", Ed_Monto_Prestamo}, {"Moneda", Combo_Moneda},
        {"Lider", Ed_Lider}, {"Clasificacion_bco_lider", Combo_Clasif_Bco_Lider}};
    for (const auto& [column, control] : bound) binding_.add(QString::fromLatin1(column), control);
    binding_.addRounded(QStringLiteral("Item_Omd"), Ed_Item_Omd, 0);
    if (withRegister_) binding_.add(QStringLiteral("ID_Credito"), Ed_ID_Credito);

    editor_.show = [this](State s) { showState(s); };
    editor_.clear = [this] {
        for (QLineEdit* e : {Ed_Folio_Interno, Ed_Item_Omd, Ed_Deudor, Ed_Credencial, Ed_Porcentaje, Ed_Monto_Prestamo, Ed_Lider})
            e->clear();
        for (QComboBox* c : {Ed_ID_Credito, Combo_Moneda, Combo_Clasif_Bco_Lider}) {
            if (c != nullptr) c->setEditText(QString());
        }
        sTransaccion.clear();
    };
    editor_.validate = [this] { return session::fields::checkFields(this, kSaveTitle) && checkSave(); };

    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmCreditosSindicados::insertRecord);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmCreditosSindicados::modifyRecord);
    connect(BTN_Cancela, &QPushButton::clicked, this, [this] { cancelRecord(); });
    connect(BTN_Confirma, &QPushButton::clicked, this, [this] { save(); });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { remove(); });
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmCreditosSindicados::search);
    connect(BTN_buscar_Transacciones, &QPushButton::clicked, this, &TFrmCreditosSindicados::choosePurchase);
    connect(BTN_buscar_Transacciones_item, &QPushButton::clicked, this, &TFrmCreditosSindicados::chooseItem);
    connect(Btn_Lider, &QPushButton::clicked, this, &TFrmCreditosSindicados::chooseLeader);
    if (withRegister_)
        connect(Ed_ID_Credito, &QComboBox::currentTextChanged, this, &TFrmCreditosSindicados::identifierChanged);
    try {
        if (withRegister_) session::reg::fillLookup(Ed_ID_Credito, creditIds());
        session::reg::fillLookup(Combo_Moneda, currencyCodes());
        session::reg::fillGeneralCodes(Combo_Clasif_Bco_Lider, QStringLiteral("SIONO"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    editor_.cancel();
}

void TFrmCreditosSindicados::showState(State state) {
    const bool open = editor_.open();
    Ed_Folio_Interno->setEnabled(false);
    Ed_Item_Omd->setEnabled(false);
    BTN_buscar_Transacciones->setEnabled(state == State::Inserting);
    if (!open) BTN_buscar_Transacciones_item->setEnabled(false);
    BTN_Buscar->setEnabled(!open);
    Ed_Lider->setEnabled(open);
    Btn_Lider->setEnabled(open && !withRegister_);
    if (!withRegister_ && state == State::Editing) return;
    Combo_Clasif_Bco_Lider->setEnabled(true);
}

void TFrmCreditosSindicados::insertRecord() {
    if (editor_.beginInsert()) BTN_buscar_Transacciones->setFocus(Qt::OtherFocusReason);
}

void TFrmCreditosSindicados::modifyRecord() { editor_.beginEdit(); }

void TFrmCreditosSindicados::identifierChanged() {
    if (!editor_.open() || Ed_ID_Credito == nullptr) return;
    try {
        const std::optional<CreditTerms> terms = creditTerms(comboText(Ed_ID_Credito));
        if (!terms) return;
        Ed_Deudor->setText(terms->nombreDeudor);
        Ed_Credencial->setText(terms->credencial);
        Ed_Monto_Prestamo->setText(session::fields::numberText(terms->monto));
        Combo_Moneda->setEditText(terms->moneda);
        Ed_Lider->setText(terms->lider);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

bool TFrmCreditosSindicados::checkSave() {
    const QString folio = text(Ed_Folio_Interno);
    if (folio.isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe ingresar Folio de OMD"));
    const double item = fieldAmount(Ed_Item_Omd);
    if (!(item > 0)) return refuse(kSaveTitle, QStringLiteral("Debe ingresar Item de Folio"));
    if (withRegister_ && comboText(Ed_ID_Credito).isEmpty())
        return refuse(kSaveTitle, QStringLiteral("Debe ingresar ID Credito ..."));
    if (!text(Ed_Credencial).isEmpty()) {
        TValRut rut;
        rut.DCaption = text(Ed_Credencial);
        if (!rut.Execute()) return false;
    }
    if (!(fieldAmount(Ed_Porcentaje) > 0))
        return refuse(kSaveTitle, QStringLiteral("Debe ingresar Porcentaje de Participacion ..."));
    if (withRegister_ ? text(Ed_Monto_Prestamo).isEmpty() : !(fieldAmount(Ed_Monto_Prestamo) > 0))
        return refuse(kSaveTitle, QStringLiteral("Debe ingresar Monto Total Prestamo ..."));
    if (comboText(Combo_Moneda).isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe ingresar Moneda ..."));
    if (text(Ed_Lider).isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe ingresar Lider"));
    const std::optional<PurchaseItem> purchase = purchaseItem(folio, item);
    if (!purchase)
        return refuse(kSaveTitle, QStringLiteral(" Folio : ") + Ed_Folio_Interno->text() + QStringLiteral(" Item : ") +
                                      Ed_Item_Omd->text() + QStringLiteral(" No Existe"));
    sTransaccion = purchase->transaccion;
    if (supervisorInstrument(purchase->instrumento) != QLatin1String("CS"))
        return refuse(kSaveTitle, QStringLiteral(" Instrumento para Folio : ") + folio + QStringLiteral(" Item : ") +
                                      text(Ed_Item_Omd) + QStringLiteral(" , no es CS"),
                      Ed_Folio_Interno->isEnabled() ? static_cast<QWidget*>(Ed_Folio_Interno) : Ed_Deudor);
    return true;
}

bool TFrmCreditosSindicados::save() {
    return editor_.save([this](core::Database& db) {
        record_.clear();
        record_.append();
        binding_.store(record_);
        record_.field(QStringLiteral("Empresa")).setAsString(DM_Variables_Menu().sEmpresa_Usuario);
        record_.field(QStringLiteral("Transaccion")).setAsString(sTransaccion);
        record_.post();
        writeSyndicated(db, record_, withRegister_);
    });
}

bool TFrmCreditosSindicados::remove() {
    const LoanKey key{record_.asString(QStringLiteral("Empresa")), record_.asString(QStringLiteral("Transaccion")),
                      text(Ed_Folio_Interno), fieldAmount(Ed_Item_Omd)};
    return editor_.remove(QStringLiteral("Mantenedor de Mutuos Hipotecarios"), QStringLiteral("Está seguro de borrar el registro?"),
                          [&](core::Database& db) { deleteSyndicated(db, key); }, false);
}

void TFrmCreditosSindicados::search() {
    if (editor_.open()) return;
    const std::optional<QVariantList> row = session::searchRow(syndicatedSearch());
    if (!row || row->size() < 4 || row->at(0).toString().trimmed().isEmpty()) return;
    showItem({row->at(0).toString(), row->at(1).toString(), row->at(2).toString(), row->at(3).toDouble()});
}

bool TFrmCreditosSindicados::showItem(const LoanKey& key) {
    try {
        editor_.cancel();
        if (!readSyndicated(key, record_)) return false;
        const QSignalBlocker quiet(Ed_ID_Credito);
        binding_.show(record_);
        sTransaccion = key.transaccion.trimmed();
        editor_.browse();
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

void TFrmCreditosSindicados::choosePurchase() {
    if (editor_.state() != State::Inserting) return;
    const std::optional<ChosenPurchase> chosen = mortgage_loans::choosePurchase(QStringLiteral("CS"));
    if (!chosen) return;
    Ed_Folio_Interno->setText(QString::number(chosen->folio.toDouble(), 'f', 0));
    Ed_Item_Omd->setText(QString::number(chosen->item, 'f', 0));
    sTransaccion = chosen->transaccion;
    BTN_buscar_Transacciones_item->setEnabled(true);
}

void TFrmCreditosSindicados::chooseItem() {
    if (!editor_.open() || text(Ed_Folio_Interno).isEmpty()) return;
    // The older form hands the folio over as it stands.
    const QString folio = withRegister_ ? QString::number(text(Ed_Folio_Interno).toDouble(), 'f', 0) : text(Ed_Folio_Interno);
    if (const std::optional<ChosenPurchase> chosen = mortgage_loans::choosePurchase(QStringLiteral("CS"), folio))
        Ed_Item_Omd->setText(QString::number(chosen->item, 'f', 0));
}

void TFrmCreditosSindicados::chooseLeader() {
    if (!editor_.open() || withRegister_) return;  // with the register, the leader is the identifier's
    QString codigo = text(Ed_Lider);
    try {
        if (DM_Ayuda_Identidades().Ayuda_Identidades(codigo, QStringLiteral("J"))) Ed_Lider->setText(codigo.trimmed());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

}  // namespace mortgage_loans
