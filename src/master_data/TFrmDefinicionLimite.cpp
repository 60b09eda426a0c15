// unity-build: separate (its file-local names repeat those of a file beside it)
#include "master_data/TFrmDefinicionLimite.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "master_data/Lookups.h"
#include "master_data/TFrmIngresoDefLimite.h"
#include "master_data/TFrm_Lim_detPorcentajes.h"
#include "master_data/WindowControls.h"
#include "reports/export/QueryExports.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/TreeLookup.h"
#include "session/register/UnsavedChanges.h"
#include "session/shell/RunningForm.h"

namespace master_data {

using session::reg::dateText;
using session::reg::fieldAmount;
using session::reg::fieldDate;
using session::reg::lookupField;

namespace {

const QString kListaMin = QStringLiteral("MIN_LISTA");
const QString kListaMax = QStringLiteral("MAX_LISTA");
const QString kMontoReserva = QStringLiteral("MONTORESER");

QString code(const QComboBox* c) { return c->currentText().trimmed(); }

bool isListBase(const QString& base) { return base == kListaMin || base == kListaMax; }

void upperCase(QLineEdit* e) {
    const auto upper = [e] {
        if (e->text() != e->text().toUpper()) e->setText(e->text().toUpper());
    };
    QObject::connect(e, &QLineEdit::textEdited, e, upper);
    QObject::connect(e, &QLineEdit::editingFinished, e, upper);
}

}  // namespace

TFrmDefinicionLimite::TFrmDefinicionLimite(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmDefinicionLimite"));
    setWindowTitle(QStringLiteral("Mantención de Límites"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildToolbar());
    QFormLayout* head = buildHead();
    auto* panels = new QHBoxLayout;
    panels->addLayout(buildPercentagePanel());
    panels->addLayout(buildRelationPanel());
    layout->addLayout(head);
    layout->addLayout(panels);
    layout->addLayout(buildDetail());
    fillLists();
    bComparacion = hasComparisonColumns();
    connectActions();
    editor_.hasUnsavedChanges = [this] { return editor_.open(); };
    session::fields::makeDate(Ed_Fecha_Desde, QStringLiteral("Desde"));
    session::fields::makeDate(Ed_Fecha_Hasta, QStringLiteral("Hasta"));
    session::fields::makeNumber(Ed_Minimo, QStringLiteral("Minimo"));
    session::fields::makeNumber(Ed_Maximo, QStringLiteral("Maximo"));
    session::fields::makeNumber(Ed_Porcentaje_Cia, QStringLiteral("Relación Cía."));
    connectRules();
    Rb_Grupo_Cartera->setChecked(true);
    if (!bComparacion) {
        for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Valor_Comparacion, Cbo_Valor_Comparacion,
                                                          Lbl_Moneda, Cbo_Moneda})
            w->hide();
    }
    cancel();
}

QHBoxLayout* TFrmDefinicionLimite::buildToolbar() {
    const struct {
        QPushButton* TFrmDefinicionLimite::*field;
        const char* name;
        const char* text;
        const char* hint;
    } buttons[] = {{&TFrmDefinicionLimite::InsertCia, "InsertCia", "Nuevo", nullptr},
                   {&TFrmDefinicionLimite::Deletecia, "Deletecia", "Eliminar", nullptr},
                   {&TFrmDefinicionLimite::EditarCia, "EditarCia", "Modificar", nullptr},
                   {&TFrmDefinicionLimite::SpeedButton12, "SpeedButton12", "Grabar", "Impresión"},
                   {&TFrmDefinicionLimite::BTN_Cancelar, "BTN_Cancelar", "Cancelar", nullptr},
                   {&TFrmDefinicionLimite::BTN_Excel, "BTN_Excel", "Excel", "Imprimir"}};
    auto* toolbar = new QHBoxLayout;
    for (const auto& b : buttons) {
        QPushButton* created = namedButton(this, nullptr, b.name, QString::fromUtf8(b.text));
        if (b.hint != nullptr)
            created->setToolTip(QString::fromUtf8(b.hint));
        this->*b.field = created;
        toolbar->addWidget(created);
    }
    toolbar->addStretch();
    return toolbar;
}

// The limit's key, description, kind, validity and the portfolios it looks at.
QFormLayout* TFrmDefinicionLimite::buildHead() {
    auto* head = new QFormLayout;
    Cbo_Proceso = lookupField(this, QStringLiteral("Cbo_Proceso"), QStringLiteral("Proceso"), QStringLiteral("Procesos"));
    BTN_Buscar = namedButton(this, nullptr, "BTN_Buscar", QStringLiteral("..."));
    BTN_Buscar->setToolTip(QStringLiteral("Buscar Registros"));
    auto* proceso = new QHBoxLayout;
    proceso->addWidget(Cbo_Proceso);
    proceso->addWidget(BTN_Buscar);
    head->addRow(QStringLiteral("Proceso:"), proceso);
    const auto upperEdit = [this, head](const char* name, int maxLength, const QString& label) {
        QLineEdit* e = namedEdit(this, name);
        e->setMaxLength(maxLength);
        upperCase(e);
        head->addRow(label, e);
        return e;
    };
    Ed_Codigo_Limite = upperEdit("Ed_Codigo_Limite", 30, QStringLiteral("Código Limite:"));
    Ed_Descripcion = upperEdit("Ed_Descripcion", 120, QStringLiteral("Descripción:"));
    Cbo_Tipo_Limite = lookupField(this, QStringLiteral("Cbo_Tipo_Limite"), QStringLiteral("Tipo Limites"), QStringLiteral("Tipo Limites"));
    head->addRow(QStringLiteral("Tipo Limite:"), Cbo_Tipo_Limite);
    Ed_Fecha_Desde = namedEdit(this, "Ed_Fecha_Desde");
    Ed_Fecha_Hasta = namedEdit(this, "Ed_Fecha_Hasta");
    head->addRow(QStringLiteral("Desde:"), Ed_Fecha_Desde);
    head->addRow(QStringLiteral("Hasta:"), Ed_Fecha_Hasta);
    RG_Cartera = new QGroupBox(QStringLiteral("Cartera"), this);
    RG_Cartera->setObjectName(QStringLiteral("RG_Cartera"));
    auto* cartera = new QHBoxLayout(RG_Cartera);
    Rb_Grupo_Cartera = new QRadioButton(QStringLiteral("Grupo Cartera"), RG_Cartera);
    Rb_Grupo_Cartera->setObjectName(QStringLiteral("Rb_Grupo_Cartera"));
    Rb_Carteras = new QRadioButton(QStringLiteral("Cartera(s)"), RG_Cartera);
    Rb_Carteras->setObjectName(QStringLiteral("Rb_Carteras"));
    Tree_Cartera = new session::reg::TreeLookup(RG_Cartera);
    Tree_Cartera->setObjectName(QStringLiteral("Tree_Cartera"));
    Tree_Cartera->setToolTip(QStringLiteral("Para eliminar presione la letra 'E'"));
    BTN_Cartera = namedButton(RG_Cartera, nullptr, "BTN_Cartera", QStringLiteral("Carteras"));
    for (QWidget* w : std::initializer_list<QWidget*>{Rb_Grupo_Cartera, Rb_Carteras, Tree_Cartera, BTN_Cartera}) cartera->addWidget(w);
    head->addRow(RG_Cartera);
    return head;
}

// The minimum and maximum with the base each applies to, the reserve, the compared value and
// the currency.
QFormLayout* TFrmDefinicionLimite::buildPercentagePanel() {
    auto* left = new QFormLayout;
    Cbo_Tipo_Def_Limite = lookupField(this, QStringLiteral("Cbo_Tipo_Def_Limite"), QStringLiteral("Difinicion Limites"),
                                      QStringLiteral("Difinicion Limites"));
    left->addRow(QStringLiteral("Tipo Definicion Limites:"), Cbo_Tipo_Def_Limite);
    const auto side = [this, left](const char* editName, const char* comboName, const char* listName,
                                   const QString& label, QLineEdit*& value, QComboBox*& base,
                                   QPushButton*& list) {
        value = namedEdit(this, editName);
        base = lookupField(this, QString::fromLatin1(comboName), QStringLiteral("Aplicar Porcentaje"), QStringLiteral("Aplicar Porcentaje"));
        list = namedButton(this, nullptr, listName, QStringLiteral("Lista"));
        auto* row = new QHBoxLayout;
        row->addWidget(value);
        row->addWidget(new QLabel(QStringLiteral("Aplicar Sobre"), this));
        row->addWidget(base);
        row->addWidget(list);
        left->addRow(label, row);
    };
    side("Ed_Minimo", "Cbo_Aplica_Min", "Btn_Min", QStringLiteral("Minimo:"), Ed_Minimo, Cbo_Aplica_Min, Btn_Min);
    side("Ed_Maximo", "Cbo_Aplica_Max", "Btn_Max", QStringLiteral("Maximo:"), Ed_Maximo, Cbo_Aplica_Max, Btn_Max);
    Lbl_Tipo_Reserva = new QLabel(QStringLiteral("Tipo Reserva: "), this);
    Cbo_Tipo_Reserva = lookupField(this, QStringLiteral("Cbo_Tipo_Reserva"));
    left->addRow(Lbl_Tipo_Reserva, Cbo_Tipo_Reserva);
    Lbl_Valor_Comparacion = new QLabel(QStringLiteral("Valor Comparacion:"), this);
    Cbo_Valor_Comparacion = lookupField(this, QStringLiteral("Cbo_Valor_Comparacion"), QStringLiteral("Valor Comparacion"),
                                        QStringLiteral("Valor Comparacion"));
    left->addRow(Lbl_Valor_Comparacion, Cbo_Valor_Comparacion);
    Lbl_Moneda = new QLabel(QStringLiteral("Moneda:"), this);
    Cbo_Moneda = lookupField(this, QStringLiteral("Cbo_Moneda"), QStringLiteral("Moneda"), QStringLiteral("Porcentaje Limite"));
    left->addRow(Lbl_Moneda, Cbo_Moneda);
    return left;
}

// The weight of related companies, how the investment is summed and the issuer classification.
QFormLayout* TFrmDefinicionLimite::buildRelationPanel() {
    auto* right = new QFormLayout;
    Cbo_Relacion_Cia = lookupField(this, QStringLiteral("Cbo_Relacion_Cia"), QStringLiteral("Relacion Cia."), QStringLiteral("Relacion Cia."));
    Ed_Porcentaje_Cia = namedEdit(this, "Ed_Porcentaje_Cia");
    auto* relacion = new QHBoxLayout;
    relacion->addWidget(Cbo_Relacion_Cia);
    relacion->addWidget(Ed_Porcentaje_Cia);
    right->addRow(QStringLiteral("Relación Cía.:"), relacion);
    Cbo_Suma_Inversion = lookupField(this, QStringLiteral("Cbo_Suma_Inversion"), QStringLiteral("Suma Inversion"), QStringLiteral("Suma Inversion"));
    right->addRow(QStringLiteral("Suma Inversión:"), Cbo_Suma_Inversion);
    Lbl_TipoClasif_Emisor = new QLabel(QStringLiteral("Tipo Clasificación:"), this);
    Cbo_TipoClasif_Emisor = lookupField(this, QStringLiteral("Cbo_TipoClasif_Emisor"));
    right->addRow(Lbl_TipoClasif_Emisor, Cbo_TipoClasif_Emisor);
    return right;
}

// The instrument groups of the limit with their conditions, and the buttons that change them.
QHBoxLayout* TFrmDefinicionLimite::buildDetail() {
    auto* detail = new QHBoxLayout;
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setToolTip(QStringLiteral("Instrumentos Representativos de Reserva Técnica y Patrimonio de Riesgo"));
    model_ = new reports::MemTableModel(tables.detail, this);
    // Each column is titled as its field in the detail row's dialog.
    static constexpr struct {
        const char* field;
        const char* title;
    } kTitles[] = {{"Codigo_RTPR", "RT y PR"},
                   {"Sin_Pres_Bursatil", "Acciones Sin Presencia Bursátil"},
                   {"Clasif_Riesgo", "Clasificación de Riesgo"},
                   {"Operacion", "Operación"},
                   {"Presencia_Bursatil", "Presencia Bursátil"},
                   {"Aplica_Equiv", "Aplicada sobre Equivalencia de Clasif.Riesgo"},
                   {"Incluye_Sin_Clasif", "Incluye Sin Clasif.Riesgo"},
                   {"Clasif_251", "Tipo Clasificacion"},
                   {"Nacion", "Nación Emisor"},
                   {"Emisor", "Emisor"},
                   {"Operador_Motivo", "Operador Motivo"},
                   {"Motivo", "Codigo Motivo"},
                   {"Operador_Duration", "Operador Duration"},
                   {"Duration", "Valor Duration"},
                   {"Anos_Vcto", "Años al Vcto."},
                   {"Fecha_Ref_Vcto", "Fecha Referencia"},
                   {"Operador_Plazo", "Operación"},
                   {"Clasificadora_Riesgo", "Clasificadora"},
                   {"Estrategia", "Estrategia"},
                   {"Descripcion", "Clasificación"}};
    for (const auto& c : kTitles)
        model_->setColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
    Grid->setModel(model_);
    // The node's description stands for its number.
    Grid->setColumnHidden(tables.detail.fieldIndex(QStringLiteral("Nodo")), true);
    // Every caption read whole: each column at least as wide as its title.
    Grid->resizeColumnsToContents();
    detail->addWidget(Grid);
    auto* detailButtons = new QVBoxLayout;
    BTN_InsertDet = namedButton(this, nullptr, "BTN_InsertDet", QStringLiteral("Agregar"));
    BTN_DeleteDet = namedButton(this, nullptr, "BTN_DeleteDet", QStringLiteral("Eliminar"));
    BTN_EditDet = namedButton(this, nullptr, "BTN_EditDet", QStringLiteral("Modificar"));
    for (QPushButton* b : {BTN_InsertDet, BTN_DeleteDet, BTN_EditDet}) detailButtons->addWidget(b);
    detailButtons->addStretch();
    detail->addLayout(detailButtons);
    return detail;
}

// The lists offered; a database error shows and leaves the rest empty.
void TFrmDefinicionLimite::fillLists() {
    const std::pair<QComboBox*, const char*> generalCodes[] = {
        {Cbo_Proceso, "PROCLIMITE"},        {Cbo_Tipo_Limite, "TIPLIMITES"},
        {Cbo_Tipo_Def_Limite, "TIPDEFLIM"}, {Cbo_Aplica_Min, "PORCLIMITE"},
        {Cbo_Aplica_Max, "PORCLIMITE"},     {Cbo_Valor_Comparacion, "VALORCOMP"}};
    try {
        for (const auto& [field, codes] : generalCodes)
            session::reg::fillGeneralCodes(field, QString::fromLatin1(codes));
        session::reg::fillLookup(Cbo_Moneda, QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda IN ('M', 'I') ORDER BY Cod_Moneda"));
        session::reg::fillGeneralCodes(Cbo_Relacion_Cia, QStringLiteral("LIMGRUPREL"));
        session::reg::fillGeneralCodes(Cbo_Suma_Inversion, QStringLiteral("TIPINVLIM"));
        session::reg::fillLookup(Cbo_TipoClasif_Emisor, classificationObjectsSql(), {{QStringLiteral(":Uso"), QStringLiteral("EMISOR")}});
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    try {
        session::reg::fillLookup(Cbo_Tipo_Reserva,
                                 QStringLiteral("select a.codigo ,b.desc_detail from YQ_FIN_DATADIC_EMPRESA a ,yq_sys_cod_det b"
                                                " where a.fecha = (select max(x.fecha) from YQ_FIN_DATADIC_EMPRESA x where x.codigo = a.codigo)"
                                                " and b.cod_general = 'RESERVATEC'  AND b.cod_detail = a.codigo"));
    } catch (const core::DbError&) {
        // Without the company's reserve data there is no reserve to offer; the field stays empty.
    }
    try {
        Tree_Cartera->load(classificationNodes(QStringLiteral("GRUPO")));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmDefinicionLimite::connectActions() {
    connect(InsertCia, &QPushButton::clicked, this, &TFrmDefinicionLimite::newLimit);
    connect(EditarCia, &QPushButton::clicked, this, &TFrmDefinicionLimite::editLimit);
    connect(BTN_Cancelar, &QPushButton::clicked, this, &TFrmDefinicionLimite::cancel);
    connect(SpeedButton12, &QPushButton::clicked, this, [this] { save(); });
    connect(Deletecia, &QPushButton::clicked, this, [this] { removeLimit(); });
    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmDefinicionLimite::search);
    connect(BTN_Excel, &QPushButton::clicked, this, &TFrmDefinicionLimite::exportLimits);
    connect(BTN_InsertDet, &QPushButton::clicked, this, &TFrmDefinicionLimite::addDetail);
    connect(BTN_EditDet, &QPushButton::clicked, this, &TFrmDefinicionLimite::editDetail);
    connect(BTN_DeleteDet, &QPushButton::clicked, this, &TFrmDefinicionLimite::deleteDetail);
    connect(Btn_Min, &QPushButton::clicked, this, [this] { openList(1); });
    connect(Btn_Max, &QPushButton::clicked, this, [this] { openList(2); });
    connect(BTN_Cartera, &QPushButton::clicked, this, &TFrmDefinicionLimite::choosePortfolios);
    connect(Ed_Fecha_Desde, &QLineEdit::editingFinished, this, &TFrmDefinicionLimite::leaveStartDate);
}

// The fields a choice shows, hides or fills.
void TFrmDefinicionLimite::connectRules() {
    connect(Cbo_Tipo_Def_Limite, &QComboBox::currentTextChanged, this, &TFrmDefinicionLimite::applyDefinitionType);
    connect(Cbo_Aplica_Min, &QComboBox::currentTextChanged, this, [this] { applyListRule(true); });
    connect(Cbo_Aplica_Max, &QComboBox::currentTextChanged, this, [this] {
        applyReserveRule(true);
        applyListRule(false);
    });
    connect(Cbo_Suma_Inversion->lineEdit(), &QLineEdit::editingFinished, this, &TFrmDefinicionLimite::applySumKind);
    connect(Cbo_Suma_Inversion, &QComboBox::currentTextChanged, this, &TFrmDefinicionLimite::applySumKind);
    connect(Cbo_Proceso, &QComboBox::currentTextChanged, this, &TFrmDefinicionLimite::applyProcessRule);
    connect(Rb_Carteras, &QRadioButton::toggled, this, &TFrmDefinicionLimite::applyPortfolioChoice);
    connect(Tree_Cartera, &session::reg::TreeLookup::chosen, this, [this](const QString& key) {
        if (!editor_.open())
            return;
        if (!key.isEmpty())
            BTN_Cartera->setEnabled(false);
    });
}

TFrmDefinicionLimite::~TFrmDefinicionLimite() {
    // The grid reads the detail table, which goes before the widgets do.
    delete Grid;
    delete model_;
}

void TFrmDefinicionLimite::refreshGrid() { model_->refresh(); }

void TFrmDefinicionLimite::setDetailButtons(bool enabled) {
    for (QPushButton* b : {BTN_InsertDet, BTN_EditDet, BTN_DeleteDet}) b->setEnabled(enabled);
}

LimitKey TFrmDefinicionLimite::shownKey() const {
    return {code(Cbo_Proceso), Ed_Codigo_Limite->text().trimmed().toUpper(), fieldDate(Ed_Fecha_Desde)};
}

void TFrmDefinicionLimite::applyDefinitionType() {
    const bool montoFijo = code(Cbo_Tipo_Def_Limite) == QStringLiteral("MONTO_FIJO");
    for (QComboBox* base : {Cbo_Aplica_Min, Cbo_Aplica_Max}) {
        base->setVisible(!montoFijo);
        if (montoFijo) base->setEditText(QString());
    }
    Btn_Min->setVisible(!montoFijo);
    Btn_Max->setVisible(!montoFijo);
    const bool reserva = code(Cbo_Aplica_Max) == kMontoReserva || code(Cbo_Aplica_Min) == kMontoReserva;
    for (QComboBox* c : {Cbo_Valor_Comparacion, Cbo_Moneda}) {
        c->setEnabled(montoFijo || reserva);
        if (!montoFijo && !reserva && editor_.open()) c->setEditText(QString());
    }
    if (!montoFijo) {
        applyListRule(true);
        applyListRule(false);
    } else {
        Ed_Minimo->setEnabled(true);
        Ed_Maximo->setEnabled(true);
    }
}

void TFrmDefinicionLimite::applyListRule(bool minimo) {
    QComboBox* base = minimo ? Cbo_Aplica_Min : Cbo_Aplica_Max;
    QPushButton* list = minimo ? Btn_Min : Btn_Max;
    QLineEdit* value = minimo ? Ed_Minimo : Ed_Maximo;
    const bool listed = isListBase(code(base));
    list->setVisible(listed && base->isVisible());
    list->setEnabled(listed);
    value->setEnabled(!listed);
}

void TFrmDefinicionLimite::applyReserveRule(bool clearFields) {
    // Either side taken on a reserve's amount shows the reserve: the calculation reads it for both.
    const bool reserva = code(Cbo_Aplica_Max) == kMontoReserva || code(Cbo_Aplica_Min) == kMontoReserva;
    Lbl_Tipo_Reserva->setVisible(reserva);
    Cbo_Tipo_Reserva->setVisible(reserva);
    const bool montoFijo = code(Cbo_Tipo_Def_Limite) == QStringLiteral("MONTO_FIJO");
    Cbo_Valor_Comparacion->setEnabled(reserva || montoFijo);
    Cbo_Moneda->setEnabled(reserva || montoFijo);
    if (clearFields && editor_.open()) {
        Cbo_Tipo_Reserva->setEditText(QString());
        if (!montoFijo) {
            Cbo_Valor_Comparacion->setEditText(QString());
            Cbo_Moneda->setEditText(QString());
        }
    }
}

void TFrmDefinicionLimite::applySumKind() {
    const bool clasif = code(Cbo_Suma_Inversion) == QStringLiteral("EMICLASIF");
    Lbl_TipoClasif_Emisor->setVisible(clasif);
    Cbo_TipoClasif_Emisor->setVisible(clasif);
    if (!clasif) Cbo_TipoClasif_Emisor->setEditText(QString());
}

void TFrmDefinicionLimite::applyProcessRule() {
    bool noGrupo = false;
    try {
        noGrupo = !code(Cbo_Proceso).isEmpty() &&
                  DM_Comun().Existe_param_proceso(QStringLiteral("NOGRUPO"), DM_Variables_Menu().sEmpresa_Usuario, code(Cbo_Proceso));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    if (noGrupo) {
        Tree_Cartera->setEnabled(false);
        Rb_Carteras->setChecked(true);
        RG_Cartera->setEnabled(true);
        Rb_Grupo_Cartera->setEnabled(false);
        Rb_Carteras->setEnabled(false);
        if (!bAyuda) BTN_Cartera->setEnabled(true);
    } else {
        Rb_Grupo_Cartera->setEnabled(!bAyuda);
        Rb_Carteras->setEnabled(!bAyuda);
        if (Rb_Grupo_Cartera->isChecked()) {
            Tree_Cartera->setEnabled(!bAyuda);
            Tree_Cartera->show();
            BTN_Cartera->setEnabled(false);
        }
    }
}

void TFrmDefinicionLimite::applyPortfolioChoice() {
    if (bAyuda) return;
    if (Rb_Carteras->isChecked()) {
        BTN_Cartera->setEnabled(true);
        BTN_Cartera->show();
        Tree_Cartera->position(QString());
        Tree_Cartera->hide();
    } else {
        Tree_Cartera->show();
        Tree_Cartera->setEnabled(true);
        BTN_Cartera->hide();
    }
}

void TFrmDefinicionLimite::showHeader() {
    const core::MemTable& h = tables.header;
    const auto text = [&h](const char* f) { return h.field(QString::fromLatin1(f)).asString().trimmed(); };
    const auto number = [&h](const char* f) {
        const core::ConstFieldRef v = h.field(QString::fromLatin1(f));
        return v.isNull() ? QString() : session::fields::numberText(v.asFloat(), 2);
    };
    Cbo_Proceso->blockSignals(true);
    Cbo_Proceso->setEditText(text("Proceso"));
    Cbo_Proceso->blockSignals(false);
    Ed_Codigo_Limite->setText(text("Codigo_Limite"));
    Ed_Descripcion->setText(text("Descripcion"));
    Cbo_Tipo_Limite->setEditText(text("Tipo_Limite"));
    Ed_Fecha_Desde->setText(dateText(h.field(QStringLiteral("fecha_Desde")).asDate()));
    Ed_Fecha_Hasta->setText(dateText(h.field(QStringLiteral("Fecha_Hasta")).asDate()));
    Cbo_Tipo_Def_Limite->setEditText(text("Tipo_Def_Limite"));
    Cbo_Aplica_Min->setEditText(text("Codigo_Porcentaje_Min"));
    Cbo_Aplica_Max->setEditText(text("Codigo_Porcentaje"));
    Ed_Minimo->setText(number("Porcentaje_Min"));
    Ed_Maximo->setText(number("Porcentaje"));
    Ed_Porcentaje_Cia->setText(number("Porcentaje_Cia"));
    Cbo_Relacion_Cia->setEditText(text("Relacion_Cia"));
    Cbo_Suma_Inversion->setEditText(text("Suma_Inversion"));
    Cbo_TipoClasif_Emisor->setEditText(text("TipoClasif_Emisor"));
    Cbo_Tipo_Reserva->setEditText(text("Tipo_Reserva"));
    Cbo_Valor_Comparacion->setEditText(text("Valor_Comparacion"));
    Cbo_Moneda->setEditText(text("Moneda"));
    const double nodo = h.field(QStringLiteral("Nodo_Cartera")).asFloat();
    Tree_Cartera->position(nodo == 0 ? QString() : QString::number(nodo, 'g', 15));
}

void TFrmDefinicionLimite::writeHeader() {
    core::MemTable& h = tables.header;
    if (h.isEmpty() && h.state() == core::MemTable::State::Browse) h.append();
    if (h.state() == core::MemTable::State::Browse) h.edit();
    const auto set = [&h](const char* f, const QString& v) { h.field(QString::fromLatin1(f)).setAsString(v); };
    set("Proceso", code(Cbo_Proceso));
    set("Codigo_Limite", Ed_Codigo_Limite->text().trimmed().toUpper());
    set("Descripcion", Ed_Descripcion->text().trimmed().toUpper());
    set("Tipo_Limite", code(Cbo_Tipo_Limite));
    set("Tipo_Def_Limite", code(Cbo_Tipo_Def_Limite));
    set("Codigo_Porcentaje_Min", code(Cbo_Aplica_Min));
    set("Codigo_Porcentaje", code(Cbo_Aplica_Max));
    set("Relacion_Cia", code(Cbo_Relacion_Cia));
    set("Suma_Inversion", code(Cbo_Suma_Inversion));
    set("TipoClasif_Emisor", code(Cbo_TipoClasif_Emisor));
    set("Tipo_Reserva", Cbo_Tipo_Reserva->isVisible() || code(Cbo_Aplica_Max) == kMontoReserva || code(Cbo_Aplica_Min) == kMontoReserva
                            ? code(Cbo_Tipo_Reserva) : QString());
    set("Valor_Comparacion", code(Cbo_Valor_Comparacion));
    set("Moneda", code(Cbo_Moneda));
    h.field(QStringLiteral("Porcentaje_Min")).setAsFloat(fieldAmount(Ed_Minimo));
    h.field(QStringLiteral("Porcentaje")).setAsFloat(fieldAmount(Ed_Maximo));
    h.field(QStringLiteral("Porcentaje_Cia")).setAsFloat(fieldAmount(Ed_Porcentaje_Cia));
    const QString nodo = Tree_Cartera->key();
    h.field(QStringLiteral("Nodo_Cartera")).setAsFloat(nodo.isEmpty() ? 0 : nodo.toDouble());
    set("Clasif_Cartera", nodo.isEmpty() ? QString() : QStringLiteral("GRUPO"));
    h.field(QStringLiteral("fecha_Desde")).setAsDate(fieldDate(Ed_Fecha_Desde));
    const TDateTime hasta = fieldDate(Ed_Fecha_Hasta);
    if (hasta == core::kNullDate) {
        h.field(QStringLiteral("Fecha_Hasta")).clear();
    } else {
        h.field(QStringLiteral("Fecha_Hasta")).setAsDate(hasta);
    }
    h.post();
}

void TFrmDefinicionLimite::search() {
    QString tabla = QStringLiteral("YQ_SUP_251_LIM");
    if (DM_Variables_Menu().sDriver == QStringLiteral("MSSQL") && !DM_Comun().pone_owner_MSSQL(tabla)) {
        core::ui().error(QStringLiteral("Sistema"), QStringLiteral("Error en definicion de tabla ") + tabla);
        return;
    }
    Lbl_TipoClasif_Emisor->hide();
    Cbo_TipoClasif_Emisor->hide();
    Rb_Grupo_Cartera->setChecked(true);
    session::SearchQuery query;
    query.caption = QStringLiteral("Busqueda de Limites de Inversión");
    query.sql = QStringLiteral("SELECT PROCESO, CODIGO_LIMITE, DESCRIPCION, FECHA_DESDE FROM %1 ORDER BY PROCESO, CODIGO_LIMITE, FECHA_DESDE").arg(tabla);
    query.dateColumns = {QStringLiteral("FECHA_DESDE")};
    const auto row = session::searchRow(query);
    if (row) loadLimit({(*row)[0].toString().trimmed(), (*row)[1].toString().trimmed(), (*row)[3].toDouble()});
}

bool TFrmDefinicionLimite::loadLimit(const LimitKey& key) {
    try {
        if (!master_data::loadLimit(key, bComparacion, tables)) {
            refreshGrid();
            return false;
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    bAyuda = true;
    showHeader();
    applyDefinitionType();
    applyReserveRule(false);
    applySumKind();
    // A limit on a list of portfolios: no node, or portfolios stored for the version.
    bool carteras = tables.header.field(QStringLiteral("Nodo_Cartera")).asFloat() == 0;
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_251_LIM_CARTERA WHERE Proceso = :p AND Codigo_Limite = :c AND Fecha_Desde = :d"));
        q.bind(QStringLiteral(":p"), key.Proceso);
        q.bind(QStringLiteral(":c"), key.Codigo_Limite);
        q.bindDate(QStringLiteral(":d"), key.Fecha_Desde);
        q.exec();
        if (q.next() && q.asInt(0) > 0) carteras = true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    (carteras ? Rb_Carteras : Rb_Grupo_Cartera)->setChecked(true);
    if (carteras) Tree_Cartera->position(QString());
    Tree_Cartera->setEnabled(false);
    RG_Cartera->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Cbo_Proceso, Ed_Codigo_Limite, Ed_Fecha_Desde}) w->setEnabled(false);
    BTN_Cartera->setEnabled(false);
    setDetailButtons(false);
    BTN_Buscar->setEnabled(true);
    editor_.browse();
    refreshGrid();
    return true;
}

void TFrmDefinicionLimite::newLimit() {
    if (editor_.open()) return;
    bAyuda = false;
    tables.clear();
    refreshGrid();
    RG_Cartera->setEnabled(true);
    Rb_Grupo_Cartera->setEnabled(true);
    Rb_Carteras->setEnabled(true);
    for (QLineEdit* e : {Ed_Codigo_Limite, Ed_Descripcion, Ed_Fecha_Desde, Ed_Fecha_Hasta, Ed_Minimo, Ed_Maximo, Ed_Porcentaje_Cia})
        e->clear();
    for (QComboBox* c : {Cbo_Proceso, Cbo_Tipo_Limite, Cbo_Tipo_Def_Limite, Cbo_Aplica_Min, Cbo_Aplica_Max, Cbo_Valor_Comparacion,
                         Cbo_Moneda, Cbo_Relacion_Cia, Cbo_Suma_Inversion, Cbo_TipoClasif_Emisor, Cbo_Tipo_Reserva})
        c->setEditText(QString());
    Tree_Cartera->position(QString());
    editor_.beginInsert();
    BTN_Cartera->setEnabled(!Rb_Grupo_Cartera->isChecked());
    Tree_Cartera->setEnabled(true);
    tables.header.append();
    for (QWidget* w : std::initializer_list<QWidget*>{Cbo_Proceso, Ed_Codigo_Limite, Ed_Fecha_Desde}) w->setEnabled(true);
    Cbo_Proceso->setFocus();
    BTN_Buscar->setEnabled(false);
    applyProcessRule();
}

void TFrmDefinicionLimite::editLimit() {
    if (!editor_.beginEdit()) return;
    bAyuda = false;
    tables.header.first();
    tables.header.edit();
    for (QWidget* w : std::initializer_list<QWidget*>{Cbo_Proceso, Ed_Codigo_Limite, Ed_Fecha_Desde}) w->setEnabled(false);
    BTN_Cartera->setEnabled(true);
    RG_Cartera->setEnabled(true);
    Rb_Grupo_Cartera->setEnabled(true);
    Rb_Carteras->setEnabled(true);
    setDetailButtons(true);
    Ed_Descripcion->setFocus();
    BTN_Buscar->setEnabled(false);
    if (Rb_Carteras->isChecked()) {
        Tree_Cartera->position(QString());
        Tree_Cartera->hide();
    } else {
        Tree_Cartera->setEnabled(true);
    }
    applyListRule(true);
    applyListRule(false);
    applyProcessRule();
}

void TFrmDefinicionLimite::cancel() {
    bAyuda = true;
    tables.clear();
    refreshGrid();
    setDetailButtons(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Cbo_Proceso, Ed_Codigo_Limite, Ed_Fecha_Desde}) w->setEnabled(true);
    for (QLineEdit* e : {Ed_Codigo_Limite, Ed_Descripcion, Ed_Fecha_Desde, Ed_Fecha_Hasta, Ed_Minimo, Ed_Maximo, Ed_Porcentaje_Cia})
        e->clear();
    for (QComboBox* c : {Cbo_Proceso, Cbo_Tipo_Limite, Cbo_Tipo_Def_Limite, Cbo_Aplica_Min, Cbo_Aplica_Max, Cbo_Valor_Comparacion,
                         Cbo_Moneda, Cbo_Relacion_Cia, Cbo_Suma_Inversion, Cbo_TipoClasif_Emisor, Cbo_Tipo_Reserva}) {
        c->blockSignals(true);
        c->setEditText(QString());
        c->blockSignals(false);
    }
    Tree_Cartera->position(QString());
    Cbo_Proceso->setFocus();
    BTN_Buscar->setEnabled(true);
    Lbl_TipoClasif_Emisor->hide();
    Cbo_TipoClasif_Emisor->hide();
    Lbl_Tipo_Reserva->hide();
    Cbo_Tipo_Reserva->hide();
    RG_Cartera->setEnabled(false);
    BTN_Cartera->setEnabled(false);
    BTN_Cartera->show();
    editor_.cancel();
}

void TFrmDefinicionLimite::leaveStartDate() {
    if (editor_.state() != State::Inserting) return;
    const TDateTime desde = fieldDate(Ed_Fecha_Desde);
    if (desde == core::kNullDate) return;
    try {
        if (!limitStillInForce(code(Cbo_Proceso), Ed_Codigo_Limite->text(), desde)) return;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    core::ui().information(QStringLiteral("Codigo Limite"), QStringLiteral("¡Código Limite Aun Vigente!"));
    Ed_Fecha_Desde->clear();
    Cbo_Proceso->setFocus();
}

bool TFrmDefinicionLimite::save() {
    const QString caption = windowTitle();
    editor_.validate = [this, caption] {
        if (!session::fields::checkFields(this, caption)) return false;
        // A refused save leaves the limit being entered or changed, so that it can be corrected.
        writeHeader();
        using session::reg::refuse;
        if (code(Cbo_Proceso).isEmpty()) return refuse(caption, QStringLiteral("Debe ingresar Proceso"), Cbo_Proceso);
        if (Ed_Codigo_Limite->text().trimmed().isEmpty()) return refuse(caption, QStringLiteral("Debe ingresar Código de Límite"));
        if (code(Cbo_Tipo_Limite).isEmpty()) return refuse(caption, QStringLiteral("Debe ingresar Tipo Límite"), Cbo_Tipo_Limite);
        if (fieldDate(Ed_Fecha_Desde) == core::kNullDate) return refuse(caption, QStringLiteral("Debe ingresar Fecha Desde"), Ed_Fecha_Desde);
        return true;
    };
    LimitSave options;
    options.bComparacion = bComparacion;
    options.carteras = Rb_Carteras->isChecked();
    if (!editor_.save([this, &options](core::Database& db) {
            tables.header.first();
            writeLimit(db, tables, options);
        }))
        return false;
    core::ui().information(caption, QStringLiteral("Datos grabados con exito"));
    BTN_Buscar->setEnabled(true);
    setDetailButtons(false);
    BTN_Cartera->setEnabled(false);
    RG_Cartera->setEnabled(false);
    Btn_Min->setEnabled(false);
    Btn_Max->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Cbo_Proceso, Ed_Codigo_Limite, Ed_Fecha_Desde}) w->setEnabled(false);
    bAyuda = true;
    return true;
}

void TFrmDefinicionLimite::closeEvent(QCloseEvent* event) {
    session::reg::askBeforeClose(event, windowTitle(), editor_, [this] { return save(); });
}

bool TFrmDefinicionLimite::removeLimit() {
    const LimitKey key = shownKey();
    // The five deletes go together: a version is never left half deleted.
    if (!editor_.remove(windowTitle(), QStringLiteral("¿Está Seguro de borrar el registro?"),
                        [&key](core::Database& db) { deleteLimit(db, key); }))
        return false;
    cancel();
    return true;
}

void TFrmDefinicionLimite::addDetail() {
    if (tables.header.isEmpty() || !editor_.open()) return;
    BTN_Buscar->setEnabled(false);
    tables.detail.append();
    for (const char* f : {"Sin_Pres_Bursatil", "Incluye_Sin_Clasif", "Aplica_Equiv", "Nacion"})
        tables.detail.field(QString::fromLatin1(f)).setAsString(QStringLiteral(" "));
    const LimitKey key = shownKey();
    TFrmIngresoDefLimite dialog(tables, key, true, this);
    if (session::execModal(dialog) != QDialog::Accepted) {
        tables.detail.cancel();
        refreshGrid();
        return;
    }
    bool stored = false;
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_251_LIM_DET WHERE Codigo_RTPR = :r AND Codigo_Limite = :c"
                                 " AND Proceso = :p AND Fecha_Desde = :d"));
        q.bind(QStringLiteral(":r"), tables.detail.field(QStringLiteral("Codigo_RTPR")).asString().trimmed());
        q.bind(QStringLiteral(":c"), key.Codigo_Limite);
        q.bind(QStringLiteral(":p"), key.Proceso);
        q.bindDate(QStringLiteral(":d"), key.Fecha_Desde);
        q.exec();
        stored = q.next() && q.asInt(0) > 0;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    if (stored) {
        tables.detail.cancel();
        core::ui().error(windowTitle(), QStringLiteral(" Código de Rt.PR. ya Ingresado "));
    } else {
        tables.detail.post();
    }
    refreshGrid();
}

void TFrmDefinicionLimite::editDetail() {
    if (tables.detail.isEmpty() || !editor_.open()) return;
    BTN_Buscar->setEnabled(false);
    const QModelIndex current = Grid->currentIndex();
    tables.detail.setRecNo(current.isValid() ? current.row() + 1 : std::max(1, tables.detail.recNo()));
    tables.detail.edit();
    TFrmIngresoDefLimite dialog(tables, shownKey(), false, this);
    if (session::execModal(dialog) == QDialog::Accepted) {
        tables.detail.post();
    } else {
        tables.detail.cancel();
    }
    refreshGrid();
}

void TFrmDefinicionLimite::deleteDetail() {
    if (tables.detail.isEmpty() || tables.detail.state() != core::MemTable::State::Browse) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("¿Está Seguro de borrar el registro?"), false)) return;
    const QModelIndex current = Grid->currentIndex();
    tables.detail.setRecNo(current.isValid() ? current.row() + 1 : std::max(1, tables.detail.recNo()));
    tables.detail.deleteRow();
    refreshGrid();
}

void TFrmDefinicionLimite::openList(double origen) {
    if (!isListBase(code(origen == 1 ? Cbo_Aplica_Min : Cbo_Aplica_Max))) return;
    tables.lista.setFilter(QStringLiteral("Origen_Aplica_Sobre"), origen);
    TFrm_Lim_detPorcentajes dialog(tables.lista, origen, editor_.open(), this);
    session::execModal(dialog);
    tables.lista.clearFilter();
}

void TFrmDefinicionLimite::choosePortfolios() {
    Tree_Cartera->position(QString());
    FrmConsolidaEmp::ParametrosEmpresas(DM_Variables_Menu().sperfil_usuario, DM_Variables_Menu().sEmpresa_Usuario);
}

void TFrmDefinicionLimite::exportLimits() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    QString sql = QStringLiteral(
        "SELECT a.Proceso, a.codigo_limite, a.descripcion, a.clasif_cartera, c.descripcion_nodo AS Descripcion_cartera,"
        " a.tipo_limite, a.relacion_cia, a.suma_inversion, a.porcentaje, a.porcentaje_cia, a.codigo_porcentaje,"
        " a.codigo_porcentaje_Min, a.porc_codigo_limite, a.fecha_desde, a.fecha_hasta, a.porcentaje_min, a.tipo_def_limite,"
        " a.tipoclasif_emisor, b.codigo_rtpr, b.sin_pres_bursatil, b.clasif_riesgo, b.operacion, b.aplica_equiv,"
        " b.incluye_sin_clasif, b.clasif_251, e.descripcion_nodo AS Descripcion_Clasif, b.presencia_bursatil, b.nacion,"
        " b.emisor, b.operador_motivo, b.motivo, b.operador_duration, b.duration, b.anos_vcto, b.fecha_ref_vcto,"
        " b.clasificadora_riesgo, b.operador_plazo, b.clasif_limite%1"
        " FROM YQ_SUP_251_LIM a"
        " LEFT JOIN YQ_SYS_EST_CLA c ON a.clasif_cartera = c.codigo_objeto AND a.nodo = c.nodo"
        " LEFT JOIN YQ_SUP_251_LIM_DET b ON a.proceso = b.proceso AND a.codigo_limite = b.codigo_limite AND a.fecha_desde = b.fecha_desde"
        " LEFT JOIN YQ_SYS_EST_CLA e ON b.clasif_251 = e.codigo_objeto AND b.nodo = e.nodo"
        " ORDER BY a.Proceso, a.codigo_limite").arg(bComparacion ? QStringLiteral(", a.Moneda") : QString());
    reports::exportQueryRows(sql, {}, QStringLiteral("LIMITE"));
}

}  // namespace master_data
