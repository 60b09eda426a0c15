#include "mortgage_loans/TFrmBienRaiz.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "mortgage_loans/Controls.h"
#include "mortgage_loans/CoverReport.h"
#include "mortgage_loans/LoanTables.h"
#include "mortgage_loans/TFrmAdicionalBienR.h"
#include "mortgage_loans/TFrmInformeBraiz.h"
#include "mortgage_loans/TFrmTasacionBienR.h"
#include "mortgage_loans/loads/TFrmCargaCamposAdicionales.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/TreeLookup.h"
#include "session/register/UnsavedChanges.h"
#include "session/tools/ValRut.h"

namespace mortgage_loans {

using session::reg::refuse;

namespace {

const QString kSaveTitle = QStringLiteral("ERROR AL GRABAR");

QString empresa() { return DM_Variables_Menu().sEmpresa_Usuario; }

// An item written as a plain number: 1, not 1.00.
QString itemText(double item) { return QString::number(item, 'f', 0); }

}  // namespace

TFrmBienRaiz::TFrmBienRaiz(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmBienRaiz"));
    setWindowTitle(QStringLiteral("Mantenedor Datos Adicionales a Mutuo Hipotecario"));
    resize(595, 476);
    buildLayout();
    bindFields();
    FrmTasacionBienR = new TFrmTasacionBienR(this);
    FrmAdicionalBienR = new TFrmAdicionalBienR(this);
    editor_.show = [this](State s) { showState(s); };
    editor_.clear = [this] { clearRecord(); };
    editor_.validate = [this] { return session::fields::checkFields(this, kSaveTitle) && checkSave(); };
    editor_.hasUnsavedChanges = [this] { return editor_.open(); };
    try {
        using session::reg::fillGeneralCodes;
        fillGeneralCodes(Ed_Tipo_Deudor, QStringLiteral("TIPDEU"));
        fillGeneralCodes(Ed_Tipo_Vivienda, QStringLiteral("TIPVIV"));
        fillGeneralCodes(Ed_Finalidad, QStringLiteral("FINALIDAD"));
        fillGeneralCodes(Cbo_Tipo_Credito, QStringLiteral("TIPCRE"));
        fillGeneralCodes(ed_Endoso, QStringLiteral("SIONO"));
        fillGeneralCodes(Ed_Grupo, QStringLiteral("GRUPOSEMP"));
        Tree_Ubicacion->load(session::reg::geographyNodes());
        // The load of the additional fields is offered to who may insert endorsements.
        bool ejecuta = false, inserta = false, elimina = false, modifica = false;
        DM_Comun().valida_permiso(empresa(), DM_Variables_Menu().sperfil_usuario, QStringLiteral("XJV_SU_10_40"), ejecuta,
                                  inserta, elimina, modifica);
        Btn_Carga->setVisible(inserta);
        switches_ = classificationSwitches();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    Chk_Comercial->setVisible(switches_.instConta.has_value());
    editor_.cancel();
}

void TFrmBienRaiz::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    BTN_Insertar = button(this, bar, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Insertar"));
    BTN_Eliminar = button(this, bar, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar"));
    BTN_Modificar = button(this, bar, "BTN_Modificar", QStringLiteral("Modificar"), QStringLiteral("Modificar"));
    BTN_Confirma = button(this, bar, "BTN_Confirma", QStringLiteral("Confirmar"));
    BTN_Cancela = button(this, bar, "BTN_Cancela", QStringLiteral("Cancelar"));
    BTN_Excel = button(this, bar, "BTN_Excel", QStringLiteral("Excel"));
    bar->addStretch();
    auto* salir = button(this, bar, "f", QStringLiteral("Salir"));
    layout->addLayout(bar);

    auto* grid = new QGridLayout;
    int row = 0;
    auto add = [&](const QString& label, QWidget* field, QWidget* beside = nullptr, QWidget* more = nullptr) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(field, row, 1);
        if (beside != nullptr) grid->addWidget(beside, row, 2);
        if (more != nullptr) grid->addWidget(more, row, 3);
        ++row;
    };
    Ed_Folio_Interno = digitsField(this, "Ed_Folio_Interno", 15);
    BTN_buscar_Transacciones = button(this, nullptr, "BTN_buscar_Transacciones", QStringLiteral("..."),
                                      QStringLiteral("Buscar Transacciones"));
    BTN_Buscar = button(this, nullptr, "BTN_Buscar", QStringLiteral("Buscar"),
                        QStringLiteral("Buscar Bienes OMD asociadas a  Bienes Raíces Ingresados"));
    add(QStringLiteral("Folio Interno :"), Ed_Folio_Interno, BTN_buscar_Transacciones, BTN_Buscar);
    Ed_Item_Omd = digitsField(this, "Ed_Item_Omd", 9);
    BTN_buscar_Transacciones_item = button(this, nullptr, "BTN_buscar_Transacciones_item", QStringLiteral("..."),
                                           QStringLiteral("Buscar Transacciones (ITEM)"));
    Chk_Valida_Digito = new QCheckBox(QStringLiteral("Valida Digito Verificador"), this);
    Chk_Valida_Digito->setObjectName(QStringLiteral("Chk_Valida_Digito"));
    Chk_Valida_Digito->setChecked(true);
    add(QStringLiteral("Item Omd :"), Ed_Item_Omd, BTN_buscar_Transacciones_item, Chk_Valida_Digito);
    Ed_Deudor = textField(this, "Ed_Deudor", 60);
    add(QStringLiteral("Nombre Deudor :"), Ed_Deudor);
    Ed_Credencial = textField(this, "Ed_Credencial", 20);
    add(QStringLiteral("Credencial :"), Ed_Credencial);
    Ed_Tipo_Deudor = session::reg::lookupField(this, QStringLiteral("Ed_Tipo_Deudor"), QStringLiteral("Tipo Deudor"),
                                               QStringLiteral("Tipo Deudor"));
    add(QStringLiteral("Tipo Deudor :"), Ed_Tipo_Deudor);
    Ed_Ubicacion = textField(this, "Ed_Ubicacion", 10);
    Tree_Ubicacion = new session::reg::TreeLookup(this);
    Tree_Ubicacion->setObjectName(QStringLiteral("Tree_Ubicacion"));
    add(QStringLiteral("Ubicación Geográfica :"), Ed_Ubicacion, Tree_Ubicacion);
    Ed_Direccion = textField(this, "Ed_Direccion", 60);
    add(QStringLiteral("Dirección :"), Ed_Direccion);
    Ed_Tipo_Vivienda = session::reg::lookupField(this, QStringLiteral("Ed_Tipo_Vivienda"), QStringLiteral("Tipo Vivienda"),
                                                 QStringLiteral("Tipo Vivienda"));
    add(QStringLiteral("Tipo Vivienda :"), Ed_Tipo_Vivienda);
    Ed_Finalidad = session::reg::lookupField(this, QStringLiteral("Ed_Finalidad"), QStringLiteral("Finalidad"),
                                             QStringLiteral("Finalidad"));
    add(QStringLiteral("Finalidad :"), Ed_Finalidad);
    Ed_Rol = textField(this, "Ed_Rol", 10);
    add(QStringLiteral("Rol Inscripción :"), Ed_Rol);
    Ed_Codigo_Externo = textField(this, "Ed_Codigo_Externo", 20);
    add(QStringLiteral("Código Externo :"), Ed_Codigo_Externo);
    Cbo_Tipo_Credito = session::reg::lookupField(this, QStringLiteral("Cbo_Tipo_Credito"), QStringLiteral("Tipo Credito"),
                                                 QStringLiteral("Tipo Credito"));
    add(QStringLiteral("Tipo Credito :"), Cbo_Tipo_Credito);
    Ed_Fecha_Escritura = session::fields::dateField(this, QStringLiteral("Ed_Fecha_Escritura"),
                                                    QStringLiteral("Fecha Escritura"));
    add(QStringLiteral("Fecha Escritura :"), Ed_Fecha_Escritura);
    Ed_Correlativo_Anual = digitsField(this, "Ed_Correlativo_Anual", 4);
    add(QStringLiteral("Correlativo :"), Ed_Correlativo_Anual);
    Combo_Administradora = textField(this, "Combo_Administradora", 10);
    Btn_Administradora = button(this, nullptr, "Btn_Administradora", QStringLiteral("..."));
    add(QStringLiteral("Administradora :"), Combo_Administradora, Btn_Administradora);
    ed_Endoso = session::reg::lookupField(this, QStringLiteral("ed_Endoso"), QStringLiteral("Endoso"), QStringLiteral("Endoso"));
    add(QStringLiteral("Endoso :"), ed_Endoso);
    Ed_Grupo = session::reg::lookupField(this, QStringLiteral("Ed_Grupo"));
    add(QStringLiteral("Grupo Empresarial :"), Ed_Grupo);
    Chk_Comercial = new QCheckBox(QStringLiteral("Mutuo Hipotecario Comercial"), this);
    Chk_Comercial->setObjectName(QStringLiteral("Chk_Comercial"));
    Chk_Comercial->setVisible(false);
    Chk_Comercial->setEnabled(false);
    grid->addWidget(Chk_Comercial, row++, 1);
    layout->addLayout(grid);
    session::fields::makeNumber(Ed_Item_Omd, QStringLiteral("Item Omd"));
    session::fields::makeNumber(Ed_Correlativo_Anual, QStringLiteral("Correlativo"));
    dataFields_ = {Ed_Deudor,        Ed_Credencial,     Ed_Tipo_Deudor,     Ed_Ubicacion,         Tree_Ubicacion,
                   Ed_Direccion,     Ed_Tipo_Vivienda,  Ed_Finalidad,       Ed_Rol,               Ed_Codigo_Externo,
                   Cbo_Tipo_Credito, Ed_Fecha_Escritura, Ed_Correlativo_Anual, Combo_Administradora, Btn_Administradora,
                   ed_Endoso,        Ed_Grupo};

    auto* pages = new QHBoxLayout;
    BTN_Tasacion = button(this, pages, "BTN_Tasacion", QStringLiteral("&Tasación"));
    BTN_Adicionales = button(this, pages, "BTN_Adicionales", QStringLiteral("&Datos Adicionales"));
    BtnInforme = button(this, pages, "BtnInforme", QStringLiteral("&Informe"));
    Btn_Carga = button(this, pages, "Btn_Carga", QStringLiteral("&Carga"),
                       QStringLiteral("Carga Campos Adicionales segun Norma 1835 (Tipo deudor, Finalidad, Fecha "
                                      "escritura, y Correlativo anual)"));
    pages->addStretch();
    layout->addLayout(pages);

    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmBienRaiz::insertRecord);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmBienRaiz::modifyRecord);
    connect(BTN_Cancela, &QPushButton::clicked, this, [this] { cancelRecord(); });
    connect(BTN_Confirma, &QPushButton::clicked, this, [this] { save(); });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { remove(); });
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmBienRaiz::searchLoans);
    connect(BTN_buscar_Transacciones, &QPushButton::clicked, this, &TFrmBienRaiz::chooseFolio);
    connect(BTN_buscar_Transacciones_item, &QPushButton::clicked, this, &TFrmBienRaiz::chooseItem);
    connect(Btn_Administradora, &QPushButton::clicked, this, &TFrmBienRaiz::chooseAdministrator);
    connect(BTN_Tasacion, &QPushButton::clicked, this, &TFrmBienRaiz::openAppraisals);
    connect(BTN_Adicionales, &QPushButton::clicked, this, &TFrmBienRaiz::openAdditionalData);
    connect(Tree_Ubicacion, &session::reg::TreeLookup::chosen, this, [this](const QString& key) { Ed_Ubicacion->setText(key); });
    connect(Ed_Ubicacion, &QLineEdit::editingFinished, this, [this] { Tree_Ubicacion->position(text(Ed_Ubicacion)); });
    connect(Btn_Carga, &QPushButton::clicked, this, [this] {
        TFrmCargaCamposAdicionales load(this);
        session::execModal(load);
    });
    connect(BTN_Excel, &QPushButton::clicked, this, [this] {
        TFrm_Excel_MH excel(this);
        session::execModal(excel);
    });
    connect(BtnInforme, &QPushButton::clicked, this, &TFrmBienRaiz::printCover);
}

void TFrmBienRaiz::bindFields() {
    defineLoanRecord(record_);
    const QList<QPair<const char*, QWidget*>> fields{
        {"Folio_Interno", Ed_Folio_Interno},   {"Nombre_Deudor", Ed_Deudor},      {"Credencial", Ed_Credencial},
        {"Tipo_Deudor", Ed_Tipo_Deudor},       {"Ub_Geografica", Ed_Ubicacion},   {"Direccion", Ed_Direccion},
        {"Tipo_Vivienda", Ed_Tipo_Vivienda},   {"Finalidad", Ed_Finalidad},       {"Rol_Inscripcion", Ed_Rol},
        {"Codigo_Externo", Ed_Codigo_Externo}, {"Tipo_Credito", Cbo_Tipo_Credito}, {"Fecha_Escritura", Ed_Fecha_Escritura},
        {"Administradora", Combo_Administradora}, {"Endoso", ed_Endoso},         {"Grupo_Empresarial", Ed_Grupo}};
    for (const auto& [column, control] : fields) binding_.add(QString::fromLatin1(column), control);
    binding_.addRounded(QStringLiteral("Item_Omd"), Ed_Item_Omd, 0);
    binding_.addRounded(QStringLiteral("Corr_Anual"), Ed_Correlativo_Anual, 0);
}

void TFrmBienRaiz::showState(State state) {
    const bool inserting = state == State::Inserting;
    const bool open = editor_.open();
    Ed_Folio_Interno->setEnabled(inserting);
    Ed_Item_Omd->setEnabled(inserting);
    BTN_buscar_Transacciones->setEnabled(inserting);
    if (state == State::Empty) BTN_buscar_Transacciones_item->setEnabled(false);
    if (inserting) BTN_buscar_Transacciones_item->setEnabled(!text(Ed_Folio_Interno).isEmpty());
    BTN_Buscar->setEnabled(!open);
    BtnInforme->setEnabled(state == State::Browse);
    Chk_Comercial->setEnabled(open);
    if (state == State::Empty) Chk_Comercial->setChecked(false);
    for (QWidget* w : dataFields_) w->setEnabled(open);
}

void TFrmBienRaiz::clearRecord() {
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (e->parent() == this) e->clear();
    }
    for (QComboBox* c : {Ed_Tipo_Deudor, Ed_Tipo_Vivienda, Ed_Finalidad, Cbo_Tipo_Credito, ed_Endoso, Ed_Grupo})
        c->setEditText(QString());
    Tree_Ubicacion->position(QString());
    Chk_Comercial->setChecked(false);
    transaccion_.clear();
    empresaShown_.clear();
}

void TFrmBienRaiz::insertRecord() {
    if (!editor_.beginInsert()) return;
    BTN_buscar_Transacciones->setFocus(Qt::OtherFocusReason);
}

void TFrmBienRaiz::modifyRecord() { editor_.beginEdit(); }

LoanKey TFrmBienRaiz::shownKey() const {
    return {empresaShown_, transaccion_, text(Ed_Folio_Interno), text(Ed_Item_Omd).toDouble()};
}

bool TFrmBienRaiz::checkSave() {
    const QString folio = text(Ed_Folio_Interno);
    if (folio.isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe ingresar Folio de OMD"));
    const double item = session::reg::fieldAmount(Ed_Item_Omd);
    if (item == 0) return refuse(kSaveTitle, QStringLiteral("Debe ingresar Item de Folio"));
    if (Chk_Valida_Digito->isChecked()) {
        TValRut rut;
        rut.DCaption = text(Ed_Credencial);
        if (!rut.Execute()) {
            Ed_Credencial->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    const QString itemShown = text(Ed_Item_Omd);
    const std::optional<PurchaseItem> purchase = purchaseItem(folio, item);
    if (!purchase)
        return refuse(kSaveTitle, QStringLiteral(" Folio : ") + folio + QStringLiteral(" Item : ") + itemShown +
                                      QStringLiteral(" No Existe"));
    transaccion_ = purchase->transaccion;
    if (supervisorInstrument(purchase->instrumento) != QLatin1String("MH"))
        return refuse(kSaveTitle, QStringLiteral(" Instrumento para Folio : ") + folio + QStringLiteral(" Item : ") +
                                      itemShown + QStringLiteral(" , no es MH"),
                      Ed_Folio_Interno);
    return true;
}

const core::MemTable& TFrmBienRaiz::recordOnScreen() {
    record_.clear();
    record_.append();
    binding_.store(record_);
    record_.field(QStringLiteral("Empresa")).setAsString(empresa());
    record_.field(QStringLiteral("Transaccion")).setAsString(transaccion_);
    record_.post();
    return record_;
}

bool TFrmBienRaiz::save() {
    const bool commercial = Chk_Comercial->isChecked();
    if (!editor_.save([this, commercial](core::Database& db) { writeLoan(db, recordOnScreen(), switches_, commercial); }))
        return false;
    loadLoan({empresa(), transaccion_, text(Ed_Folio_Interno), text(Ed_Item_Omd).toDouble()});
    return true;
}

bool TFrmBienRaiz::remove() {
    const LoanKey key = shownKey();
    if (!editor_.remove(QStringLiteral("Mantenedor de Mutuos Hipotecarios"),
                        QStringLiteral("Está seguro de borrar el registro?"),
                        [&](core::Database& db) { deleteLoan(db, key); })) {
        Chk_Comercial->setChecked(false);
        Chk_Comercial->setEnabled(false);
        return false;
    }
    return true;
}

void TFrmBienRaiz::closeEvent(QCloseEvent* event) {
    session::reg::askBeforeClose(event, caption(), editor_, [this] { return save(); });
}

void TFrmBienRaiz::searchLoans() {
    if (editor_.open()) return;
    Chk_Comercial->setChecked(false);
    const std::optional<QVariantList> row = session::searchRow(loanSearch());
    if (!row || row->size() < 5 || row->at(3).toString().trimmed().isEmpty()) return;
    loadLoan({row->at(3).toString(), row->at(4).toString(), row->at(1).toString(), row->at(2).toDouble()});
}

bool TFrmBienRaiz::loadLoan(const LoanKey& key) {
    try {
        if (!readLoan(key, record_)) return false;
        editor_.cancel();
        binding_.show(record_);
        transaccion_ = key.transaccion.trimmed();
        empresaShown_ = key.empresa.trimmed();
        Tree_Ubicacion->position(text(Ed_Ubicacion));
        editor_.browse();
        markCommercial();
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

void TFrmBienRaiz::markCommercialShown() {
    try {
        markCommercial();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmBienRaiz::markCommercial() {
    if (!switches_.instConta) {
        Chk_Comercial->setChecked(false);
        return;
    }
    Chk_Comercial->setChecked(Es_Nemotecnico_Comercial(empresa(), transaccion_, *switches_.instConta,
                                                       text(Ed_Item_Omd).toDouble(), text(Ed_Folio_Interno)));
}

void TFrmBienRaiz::chooseFolio() {
    if (editor_.state() != State::Inserting) return;
    if (const std::optional<ChosenPurchase> chosen = choosePurchase(QStringLiteral("MH"))) {
        Ed_Folio_Interno->setText(chosen->folio);
        Ed_Item_Omd->setText(QStringLiteral("0"));
        transaccion_ = chosen->transaccion;
        BTN_buscar_Transacciones_item->setEnabled(true);
    }
    markCommercialShown();
}

void TFrmBienRaiz::chooseItem() {
    if (!editor_.open() || text(Ed_Folio_Interno).isEmpty()) return;
    const QString folio = QString::number(text(Ed_Folio_Interno).toDouble(), 'f', 0);
    if (const std::optional<ChosenPurchase> chosen = choosePurchase(QStringLiteral("MH"), folio))
        Ed_Item_Omd->setText(itemText(chosen->item));
    markCommercialShown();
}

void TFrmBienRaiz::chooseAdministrator() {
    if (!editor_.open()) return;
    QString codigo = text(Combo_Administradora);
    try {
        if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(codigo, QStringLiteral("AMH"), DM_Comun().fecha_hora_Servidor()))
            Combo_Administradora->setText(codigo.trimmed());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmBienRaiz::printCover() {
    if (editor_.state() != State::Browse || text(Ed_Folio_Interno).isEmpty()) return;
    try {
        LoanCover cover;
        readLoanCover(text(Ed_Folio_Interno), shownKey().item, cover);
        reports::Report report = loanCoverReport(cover);
        TFrmRPreview preview(this);
        preview.Table_Qry = 1;
        preview.Table_Excel.copyFrom(cover.T_Caratula_Mutuo);
        preview.ShowReport(report);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmBienRaiz::openAppraisals() {
    if (editor_.state() != State::Browse || text(Ed_Folio_Interno).isEmpty()) return;
    FrmTasacionBienR->setLoan(shownKey());
    session::execModal(*FrmTasacionBienR);
}

void TFrmBienRaiz::openAdditionalData() {
    if (editor_.state() != State::Browse || text(Ed_Folio_Interno).isEmpty()) return;
    FrmAdicionalBienR->setLoan(shownKey());
    session::execModal(*FrmAdicionalBienR);
}

}  // namespace mortgage_loans
