// unity-build: separate (its file-local names repeat those of a file beside it)
#include "real_estate/TFrmBienesRaices.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "investments/comun/EquivalenceRoutines.h"
#include "reports/errors/ErrorListPreview.h"
#include "real_estate/PropertyStore.h"
#include "real_estate/RegisterLoad.h"
#include "real_estate/ValidityClose.h"
#include "real_estate/loads/LoadFiles.h"
#include "real_estate/pages/PropertyPage.h"
#include "real_estate/pages/TFrmArriendosBRaiz.h"
#include "real_estate/pages/TFrmContratoBRaiz.h"
#include "real_estate/pages/TFrmDesarrolloAvance.h"
#include "real_estate/pages/TFrmReprogramacionBRaiz.h"
#include "real_estate/pages/TFrmTasacionBRaiz.h"
#include "real_estate/pages/TFrmVigenciaBRaiz.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "reports/export/RPreview.h"
#include "session/dialogs/ClasificaObjetos.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/lookups/DM_Ayuda_Identidades.h"
#include "session/lookups/DM_Ayuda_Transacciones.h"
#include "session/fields/TypedField.h"
#include "session/register/FieldRow.h"
#include "session/register/LookupField.h"
#include "real_estate/pages/PageFrame.h"
#include "session/register/UnsavedChanges.h"
#include "session/register/RegisterChecks.h"
#include "session/register/TreeLookup.h"
#include "session/shell/RunningForm.h"
#include "session/tools/ValRut.h"

namespace real_estate {

using session::reg::dateText;
using session::reg::fieldAmount;
using session::reg::fieldDate;
using session::reg::refuse;

namespace {

const char* const kKindCaptions[TFrmBienesRaices::kKinds] = {
    "Local",   "Oficina",       "Bodega",          "Estacionamiento", "Terreno",              "Casa",
    "Edificio", "Piso Completo", "Piso Incompleto", "Departamento",    "Obra en Construcción", "Otros"};

QString kindColumn(int i) { return QString::fromLatin1(propertyKindColumns()[i].name); }

const QString kSaveTitle = QStringLiteral("ERROR AL GRABAR");

QString empresa() { return DM_Variables_Menu().sEmpresa_Usuario; }

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLineEdit* line(QWidget* parent, const char* name, int maxLength = 0) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

QString text(const QLineEdit* e) { return e->text().trimmed(); }
QString text(const QComboBox* c) { return c->currentText().trimmed(); }

// A labelled look-up row of a data box, its field one of the record's; without a kind it refuses
// no code.
QComboBox* dataLookup(QWidget* box, QFormLayout* form, const char* name, const QString& label,
                      const QString& kind, QList<QWidget*>& fields) {
    QComboBox* c = kind.isEmpty() ? session::reg::lookupField(box, QString::fromLatin1(name))
                                  : session::reg::lookupField(box, QString::fromLatin1(name), kind, kind);
    form->addRow(label, c);
    fields.append(c);
    return c;
}

QLineEdit* dataLine(QWidget* box, QFormLayout* form, const char* name, const QString& label, int maxLength,
                    QList<QWidget*>& fields) {
    QLineEdit* e = line(box, name, maxLength);
    form->addRow(label, e);
    fields.append(e);
    return e;
}

// A text field of the record with its search button, on one row.
QWidget* searchRow(QWidget* box, const char* name, int maxLength, const char* buttonName, QLineEdit*& field,
                   QPushButton*& search, QList<QWidget*>& fields) {
    auto* row = new QWidget(box);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    field = line(row, name, maxLength);
    search = button(row, buttonName, QStringLiteral("..."));
    h->addWidget(field);
    h->addWidget(search);
    fields.append(field);
    return row;
}

// A date field whose text is not a date; an empty field is no date but not a wrong one.
bool wrongDate(const QLineEdit* e) { return !session::fields::isBlank(e) && fieldDate(e) == core::kNullDate; }

}  // namespace

TFrmBienesRaices::TFrmBienesRaices(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmBienesRaices"));
    setWindowTitle(QStringLiteral("Mantención de Bienes Raíces"));
    buildLayout();
    bindFields();
    FrmVigenciaBRaiz = new TFrmVigenciaBRaiz(this);
    FrmTasacionBRaiz = new TFrmTasacionBRaiz(this);
    FrmContratoBRaiz = new TFrmContratoBRaiz(this);
    FrmArriendosBRaiz = new TFrmArriendosBRaiz(this);
    FrmReprogramacionBRaiz = new TFrmReprogramacionBRaiz(this);
    FrmDesarrolloAvance = new TFrmDesarrolloAvance(this);
    editor_.clear = [this] { clearRecord(); };
    editor_.validate = [this] {
        return session::fields::checkFields(this, kSaveTitle) && checkSave(savingTransaccion_);
    };
    editor_.hasUnsavedChanges = [this] { return editor_.open(); };
    try {
        // Without a portfolio to show nothing may be entered or changed.
        if (!fillLookups()) {
            for (QPushButton* b : {BTN_Insertar, BTN_Eliminar, BTN_Modificar}) b->setEnabled(false);
            cancelRecord();
            return;
        }
        auto& comun = DM_Comun();
        const bool deudor = comun.transaccion_implica(empresa(), QStringLiteral("DEUDOR"));
        Chk_Valida_Digito->setChecked(deudor);
        Chk_Valida_Digito->setVisible(deudor);
        session::reg::showFieldRow(Ed_Credencial, deudor);
        porcTerreno_ = comun.transaccion_implica(empresa(), QStringLiteral("PORC_TERRE"));
        session::reg::showFieldRow(Ed_Porcentaje_Terreno, porcTerreno_);
        const bool braiz = comun.transaccion_implica(empresa(), QStringLiteral("BRAIZ"));
        const bool cargaBraiz = comun.transaccion_implica(empresa(), QStringLiteral("CARGABRAIZ"));
        cargaBraiz_ = cargaBraiz;
        loadPanel_ = braiz || cargaBraiz;
        session::reg::showFieldRow(Ed_Reg_Publico, braiz);
        Btn_Carga->setVisible(cargaBraiz);
        Btn_CierraVig->setVisible(cargaBraiz);
        Btn_Carga_Peru->setVisible(braiz && !cargaBraiz);
        BtnTXTVig->setVisible(loadPanel_);
        bool ejecuta = false, inserta = false, elimina = false, modifica = false;
        comun.valida_permiso(empresa(), DM_Variables_Menu().sperfil_usuario, QStringLiteral("XJV_SU_10_07"), ejecuta,
                             inserta, elimina, modifica);
        BTN_Insertar->setEnabled(inserta);
        BTN_Eliminar->setEnabled(elimina);
        BTN_Modificar->setEnabled(modifica);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    cancelRecord();
}

void TFrmBienesRaices::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    buildToolbar(layout);
    auto* header = new QGridLayout;
    buildKeyFields(header);
    buildLoadPanel(header);
    layout->addLayout(header);
    buildKinds(layout);
    buildGeneralData(layout);
    buildLocation(layout);
    session::fields::makeDate(edFecha_Desde, QStringLiteral("Fecha Desde"),
                              QStringLiteral("Fecha Desde Incorrecta"));
    session::fields::makeDate(edFecha_Hasta, QStringLiteral("Fecha Hasta"),
                              QStringLiteral("Fecha Hasta Incorrecta"));
    session::fields::makeDate(edFecha_Compra, QStringLiteral("Fecha de Compra"),
                              QStringLiteral("Fecha de Compra Incorrecta"));
    for (const auto& [number, label] : {std::pair{Ed_Porcen_Uso_Propio, "% Uso Propio"},
                                        {Ed_Plazo, "Vida Util Total"},
                                        {Ed_Item, "Item"},
                                        {Ed_Porcentaje_Terreno, "% Terreno"},
                                        {Ed_M2_Terreno, "M2 Terreno"},
                                        {Ed_M2_Construccion, "M2 Construccion"}})
        session::fields::makeNumber(number, QString::fromUtf8(label));
    buildPageButtons(layout);
    connectFields();
}

// The record's actions; the sheet of a property exports the rol shown.
void TFrmBienesRaices::buildToolbar(QVBoxLayout* layout) {
    auto* bar = new QHBoxLayout;
    BTN_Insertar = button(this, "BTN_Insertar", QStringLiteral("Insertar"));
    BTN_Eliminar = button(this, "BTN_Eliminar", QStringLiteral("Eliminar"));
    BTN_Modificar = button(this, "BTN_Modificar", QStringLiteral("Modificar"));
    BTN_Confirma = button(this, "BTN_Confirma", QStringLiteral("Confirmar"));
    BTN_Cancela = button(this, "BTN_Cancela", QStringLiteral("Cancelar"));
    auto* planilla = button(this, "Btn_Planilla", QStringLiteral("Planilla BBRR"));
    Btn_Reutilizar = button(this, "Btn_Reutilizar", QStringLiteral("Reutilizar Rol"));
    for (QPushButton* b : {BTN_Insertar, BTN_Eliminar, BTN_Modificar, BTN_Confirma, BTN_Cancela, planilla, Btn_Reutilizar})
        bar->addWidget(b);
    bar->addStretch();
    layout->addLayout(bar);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmBienesRaices::insertRecord);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmBienesRaices::modifyRecord);
    connect(BTN_Cancela, &QPushButton::clicked, this, &TFrmBienesRaices::cancelRecord);
    connect(Btn_Reutilizar, &QPushButton::clicked, this, &TFrmBienesRaices::reuseRol);
    connect(BTN_Confirma, &QPushButton::clicked, this, [this] { save(); });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { remove(); });
    connect(planilla, &QPushButton::clicked, this, [this] {
        // The export lets the window's events through: the window stays until it ends.
        const session::RunningForm run(*this);
        if (!run)
            return;
        exportPropertySheet(text(Ed_Rol));
    });
}

// The portfolio, rol and validity that key a property.
void TFrmBienesRaices::buildKeyFields(QGridLayout* header) {
    Cbo_Cartera = session::reg::lookupField(this, QStringLiteral("Cbo_Cartera"), QStringLiteral("Cartera"),
                                            QStringLiteral("Carteras"));
    Ed_Rol = line(this, "Ed_Rol", 11);
    Btn_Rol = button(this, "Btn_Rol", QStringLiteral("..."));
    edFecha_Desde = line(this, "edFecha_Desde", 10);
    edFecha_Hasta = line(this, "edFecha_Hasta", 10);
    const std::pair<const char*, QWidget*> rows[] = {{"Cartera :", Cbo_Cartera},
                                                     {"Rol :", Ed_Rol},
                                                     {"Fecha Desde :", edFecha_Desde},
                                                     {"Fecha Hasta :", edFecha_Hasta}};
    for (int row = 0; row < 4; ++row) {
        header->addWidget(new QLabel(QString::fromLatin1(rows[row].first), this), row, 0);
        header->addWidget(rows[row].second, row, 1);
        if (row == 1)
            header->addWidget(Btn_Rol, 1, 2);
    }
    connect(Btn_Rol, &QPushButton::clicked, this, &TFrmBienesRaices::searchProperty);
}

// The loads of the register and of the validity closes from a file, their templates and errors.
void TFrmBienesRaices::buildLoadPanel(QGridLayout* header) {
    Panel_Carga = new QGroupBox(this);
    Panel_Carga->setObjectName(QStringLiteral("Panel_Carga"));
    auto* panel = new QGridLayout(Panel_Carga);
    FilenameEdit1 = line(this, "FilenameEdit1");
    auto* browse = button(this, "Btn_Buscar_Archivo", QStringLiteral("..."));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    const struct {
        QPushButton* TFrmBienesRaices::*field;
        const char* name;
        const char* text;
        const char* hint;
        void (TFrmBienesRaices::*action)();
    } buttons[] = {{&TFrmBienesRaices::Btn_Carga, "Btn_Carga", "Carga", "Carga BBRR (Chile)",
                    &TFrmBienesRaices::loadRegister},
                   {&TFrmBienesRaices::Btn_Carga_Peru, "Btn_Carga_Peru", "&Carga", "Carga BBRR (Perú)",
                    &TFrmBienesRaices::loadPeruvianRegister},
                   {&TFrmBienesRaices::Btn_Estructura, "Btn_Estructura", "&Estructura", "Estructura BBRR",
                    &TFrmBienesRaices::writeRegisterTemplate},
                   {&TFrmBienesRaices::Btn_CierraVig, "Btn_CierraVig", "Vigencia",
                    "Cierra vigencia de Roles BBRR (Chile)", &TFrmBienesRaices::closeValidity},
                   {&TFrmBienesRaices::BtnTXTVig, "BtnTXTVig", "&Estructura",
                    "Formato para vigencia de Roles BBRR (Chile)", &TFrmBienesRaices::writeValidityTemplate},
                   {&TFrmBienesRaices::BtnErrores, "BtnErrores", "&Errores",
                    "Impresión de Errores Generados en Lectura", &TFrmBienesRaices::printErrors}};
    for (const auto& b : buttons) {
        this->*b.field = button(this, b.name, QString::fromUtf8(b.text));
        (this->*b.field)->setToolTip(QString::fromUtf8(b.hint));
    }
    BtnErrores->setEnabled(false);
    panel->addWidget(FilenameEdit1, 0, 0, 1, 3);
    panel->addWidget(browse, 0, 3);
    panel->addWidget(ProgressBar1, 1, 0, 1, 4);
    for (int i = 0; i < static_cast<int>(std::size(buttons)); ++i)
        panel->addWidget(this->*buttons[i].field, 2 + i / 3, i % 3);
    header->addWidget(Panel_Carga, 0, 4, 4, 1);
    defineValidityErrors(T_Paradox);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString name = core::ui().openFileName(caption(), FilenameEdit1->text(), QStringLiteral("Archivos (*.*)"));
        if (!name.isEmpty()) FilenameEdit1->setText(name);
    });
    for (const auto& b : buttons)
        connect(this->*b.field, &QPushButton::clicked, this, b.action);
}

void TFrmBienesRaices::buildKinds(QVBoxLayout* layout) {
    auto* kindBox = new QGroupBox(this);
    auto* kindGrid = new QGridLayout(kindBox);
    for (int i = 0; i < kKinds; ++i) {
        kinds[i] = new QCheckBox(QString::fromUtf8(kKindCaptions[i]), kindBox);
        kinds[i]->setObjectName(QStringLiteral("Chk_") + kindColumn(i));
        kindGrid->addWidget(kinds[i], i / 6, i % 6);
        dataFields_.append(kinds[i]);
    }
    layout->addWidget(kindBox);
}

void TFrmBienesRaices::buildGeneralData(QVBoxLayout* layout) {
    auto* general = new QGroupBox(QStringLiteral("Datos Generales"), this);
    auto* g = new QFormLayout(general);
    const auto combo = [&](const char* name, const QString& label, const QString& kind = {}) {
        return dataLookup(general, g, name, label, kind, dataFields_);
    };
    const auto field = [&](const char* name, const QString& label, int maxLength) {
        return dataLine(general, g, name, label, maxLength, dataFields_);
    };
    Cbo_Tipo_Inmueble = combo("Cbo_Tipo_Inmueble", QStringLiteral("Tipo Inmueble :"), QStringLiteral("Tipo Inmueble"));
    Cbo_Destino = combo("Cbo_Destino", QStringLiteral("Destino :"), QStringLiteral("Destino"));
    Cbo_Uso = combo("Cbo_Uso", QStringLiteral("Uso :"), QStringLiteral("Uso"));
    Ed_Porcen_Uso_Propio = field("Ed_Porcen_Uso_Propio", QStringLiteral("% Uso Propio :"), 6);
    Cbo_Instrumento = combo("Cbo_Instrumento", QStringLiteral("Tipo Instrumento :"), QStringLiteral("Instrumento"));
    edFecha_Compra = field("edFecha_Compra", QStringLiteral("Fecha Compra :"), 10);
    Cbo_Moneda_Braiz = combo("Cbo_Moneda_Braiz", QStringLiteral("Moneda Tasación Bien Raiz :"), QStringLiteral("Moneda"));
    QWidget* regulador =
        searchRow(general, "Ed_Regulador", 10, "Btn_Regulador", Ed_Regulador, Btn_Regulador, dataFields_);
    Lbl_Regulador = new QLabel(QStringLiteral("Regulador :"), general);
    Lbl_Regulador->setObjectName(QStringLiteral("Lbl_Regulador"));
    g->addRow(Lbl_Regulador, regulador);
    Ed_Plazo = field("Ed_Plazo", QStringLiteral("Vida Util Total: (Meses)"), 4);
    Cbo_Compra_Entidad_Rel = combo("Cbo_Compra_Entidad_Rel", QStringLiteral("Entidad Rel. : (Compra)"),
                                   QStringLiteral("Entidad Relacionada Compra"));
    Chk_Valida_Digito = new QCheckBox(QStringLiteral("Valida Digito Verificador"), general);
    Chk_Valida_Digito->setObjectName(QStringLiteral("Chk_Valida_Digito"));
    g->addRow(Chk_Valida_Digito);
    Ed_Credencial = field("Ed_Credencial", QStringLiteral("Credencial :"), 20);
    g->addRow(QStringLiteral("Folio Interno :"), searchRow(general, "Ed_Folio", 9, "BTN_buscar_Transacciones",
                                                           Ed_Folio, BTN_buscar_Transacciones, dataFields_));
    Ed_Item = field("Ed_Item", QStringLiteral("Item :"), 4);
    Cbo_Tipo_Deudor = combo("Cbo_Tipo_Deudor", QStringLiteral("Tipo Deudor :"), QStringLiteral("Tipo Deudor"));
    Ed_Codigo_Externo = field("Ed_Codigo_Externo", QStringLiteral("Correlativo :"), 4);
    Ed_Reg_Publico = field("Ed_Reg_Publico", QStringLiteral("Registro Público :"), 60);
    layout->addWidget(general);
}

// Who rents the property, where it is and its areas.
void TFrmBienesRaices::buildLocation(QVBoxLayout* layout) {
    auto* second = new QGroupBox(this);
    auto* s = new QFormLayout(second);
    const auto field = [&](const char* name, const QString& label, int maxLength) {
        return dataLine(second, s, name, label, maxLength, dataFields_);
    };
    Ed_Arrendatario = field("Ed_Arrendatario", QStringLiteral("Arrendatario :"), 60);
    Cbo_Relacion = dataLookup(second, s, "Cbo_Relacion", QStringLiteral("Relación :"),
                              QStringLiteral("Relacion"), dataFields_);
    Ed_Ubicacion = field("Ed_Ubicacion", QStringLiteral("Ubicación :"), 40);
    auto geo = [&](const char* treeName, const char* codeName, const QString& label, int maxLength,
                   session::reg::TreeLookup*& tree) {
        tree = new session::reg::TreeLookup(second);
        tree->setObjectName(QString::fromLatin1(treeName));
        QLineEdit* code = line(second, codeName, maxLength);
        code->setReadOnly(true);
        auto* row = new QHBoxLayout;
        row->addWidget(tree, 1);
        row->addWidget(code);
        s->addRow(label, row);
        dataFields_.append(tree);
        return code;
    };
    Ed_Pais = geo("Tree_Pais", "Ed_Pais", QStringLiteral("Pais Ubicación :"), 10, Tree_Pais);
    Ed_Comuna = geo("Tree_Comuna", "Ed_Comuna", QStringLiteral("Comuna :"), 10, Tree_Comuna);
    Ed_Ciudad = geo("Tree_Ciudad", "Ed_Ciudad", QStringLiteral("Ciudad :"), 30, Tree_Ciudad);
    Ed_Porcentaje_Terreno = field("Ed_Porcentaje_Terreno", QStringLiteral("% Terreno :"), 6);
    Ed_M2_Terreno = field("Ed_M2_Terreno", QStringLiteral("M2 Terreno"), 18);
    Ed_M2_Construccion = field("Ed_M2_Construccion", QStringLiteral("M2 Construccion"), 18);
    Cbo_Tipo_Gestion = dataLookup(second, s, "Cbo_Tipo_Gestion", QStringLiteral("Tipo Gestion"),
                                  QStringLiteral("Tipo Gestion"), dataFields_);
    layout->addWidget(second);
}

// The pages of the property, each a window of its own, and its classification.
void TFrmBienesRaices::buildPageButtons(QVBoxLayout* layout) {
    auto* pages = new QHBoxLayout;
    auto* vigencia = button(this, "BTN_Vigencia", QStringLiteral("Valores Vigentes"));
    auto* tasacion = button(this, "BTN_Tasacion", QStringLiteral("Tasación"));
    auto* contrato = button(this, "Btn_Contrato", QStringLiteral("Contrato"));
    auto* recaudacion = button(this, "Btn_Recaudacion", QStringLiteral("Recaudacion Arr."));
    auto* reprogramacion = button(this, "Btn_Reprogramacion", QStringLiteral("Reprogramacion"));
    auto* avance = button(this, "Btn_Desarrollo_Avance", QStringLiteral("Desarrollo Avance"));
    auto* clasificacion = button(this, "Btn_Clasificacion", QStringLiteral("Clasificación"));
    for (QPushButton* b : {vigencia, tasacion, contrato, recaudacion, reprogramacion, avance, clasificacion})
        pages->addWidget(b);
    pages->addStretch();
    layout->addLayout(pages);
    connect(vigencia, &QPushButton::clicked, this, [this] { openPage(FrmVigenciaBRaiz); });
    connect(tasacion, &QPushButton::clicked, this, [this] { openPage(FrmTasacionBRaiz); });
    connect(contrato, &QPushButton::clicked, this, [this] {
        FrmContratoBRaiz->setPurchase(text(Ed_Folio), text(Ed_Item));
        openPage(FrmContratoBRaiz);
    });
    connect(recaudacion, &QPushButton::clicked, this, [this] { openPage(FrmArriendosBRaiz); });
    connect(reprogramacion, &QPushButton::clicked, this, [this] { openPage(FrmReprogramacionBRaiz); });
    connect(avance, &QPushButton::clicked, this, [this] {
        FrmDesarrolloAvance->setCommune(text(Ed_Comuna), Tree_Comuna->currentText());
        openPage(FrmDesarrolloAvance);
    });
    connect(clasificacion, &QPushButton::clicked, this, [this] {
        if (editor_.state() != State::Browse || text(Ed_Rol).isEmpty()) return;
        session::Asigna_Clasificacion(empresa(), QStringLiteral("BRAIZ"), text(Ed_Rol), QStringLiteral("ROL: ") + text(Ed_Rol));
    });
}

// What a field's choice or leaving it sets off.
void TFrmBienesRaices::connectFields() {
    connect(Tree_Comuna, &session::reg::TreeLookup::chosen, this, [this](const QString& key) {
        Ed_Comuna->setText(key);
        leaveCommune();
    });
    connect(Tree_Ciudad, &session::reg::TreeLookup::chosen, this, [this](const QString& key) { Ed_Ciudad->setText(key); });
    connect(Tree_Pais, &session::reg::TreeLookup::chosen, this, [this](const QString& key) {
        Ed_Pais->setText(key);
        leaveCountry();
    });
    connect(Cbo_Instrumento->lineEdit(), &QLineEdit::editingFinished, this, &TFrmBienesRaices::leaveInstrument);
    connect(Btn_Regulador, &QPushButton::clicked, this, &TFrmBienesRaices::searchRegulator);
    connect(BTN_buscar_Transacciones, &QPushButton::clicked, this, &TFrmBienesRaices::searchPurchase);
    connect(Cbo_Uso, &QComboBox::currentTextChanged, this, [this](const QString& uso) {
        if (!editor_.open()) return;
        const bool own = uso.trimmed() == QLatin1String("M");
        if (!own) Ed_Porcen_Uso_Propio->setText(QStringLiteral("0"));
        Ed_Porcen_Uso_Propio->setEnabled(own);
    });
    connect(edFecha_Hasta, &QLineEdit::editingFinished, this, [this] {
        if (bModificar || editor_.state() != State::Inserting) return;
        try {
            if (Existe_Rol_Abierto(text(Ed_Rol), fieldDate(edFecha_Desde), fieldDate(edFecha_Hasta)))
                refuse(kSaveTitle, QStringLiteral("Ya existe Rol vigente para esta fecha, verifique Rol "), edFecha_Desde);
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
        }
    });
}

void TFrmBienesRaices::bindFields() {
    definePropertyRecord(record_);
    binding_.add(QStringLiteral("Cartera"), Cbo_Cartera);
    binding_.add(QStringLiteral("Rol"), Ed_Rol);
    binding_.add(QStringLiteral("Fecha_Desde"), edFecha_Desde);
    binding_.add(QStringLiteral("Fecha_Hasta"), edFecha_Hasta);
    for (int i = 0; i < kKinds; ++i) binding_.add(kindColumn(i), kinds[i]);
    const QList<QPair<const char*, QWidget*>> fields{
        {"Tipo_Inmueble", Cbo_Tipo_Inmueble}, {"Destino", Cbo_Destino},           {"Uso", Cbo_Uso},
        {"Tipo_Deudor", Cbo_Tipo_Deudor},     {"Tipo_Instrumento", Cbo_Instrumento}, {"Relacion", Cbo_Relacion},
        {"Compra_Entidad_Rel", Cbo_Compra_Entidad_Rel}, {"Moneda_Braiz", Cbo_Moneda_Braiz},
        {"Tipo_Gestion", Cbo_Tipo_Gestion},   {"Folio_Interno", Ed_Folio},        {"Codigo_Externo", Ed_Codigo_Externo},
        {"Arrendatario", Ed_Arrendatario},    {"Ubicacion", Ed_Ubicacion},        {"Ciudad", Ed_Ciudad},
        {"Comuna", Ed_Comuna},                {"Pais", Ed_Pais},                  {"Credencial", Ed_Credencial},
        {"reg_publico", Ed_Reg_Publico},      {"REGULADOR", Ed_Regulador},        {"Fecha_de_Compra", edFecha_Compra}};
    for (const auto& [column, control] : fields) binding_.add(QString::fromLatin1(column), control);
    // Amounts show as the register keeps them: two decimals.
    const QList<QPair<const char*, QLineEdit*>> amounts{
        {"Item_Omd", Ed_Item},           {"Porcen_Uso_Propio", Ed_Porcen_Uso_Propio},
        {"Plazo_vida_util", Ed_Plazo},   {"Porcentaje_Terreno", Ed_Porcentaje_Terreno},
        {"Total_M2_Terreno", Ed_M2_Terreno}, {"Total_M2_Construccion", Ed_M2_Construccion}};
    for (const auto& [column, edit] : amounts) binding_.addRounded(QString::fromLatin1(column), edit, 2);
}

bool TFrmBienesRaices::fillLookups() {
    using session::reg::fillGeneralCodes;
    using session::reg::fillLookup;
    QList<session::CompanyPortfolio> pairs;
    if (!session::consolidationPairs(DM_Variables_Menu().sperfil_usuario, empresa(), pairs)) return false;
    QStringList carteras;
    for (const session::CompanyPortfolio& pair : pairs) carteras << pair.cartera;
    carteras.sort();
    carteras.removeDuplicates();
    fillLookup(Cbo_Cartera, carteras);
    fillGeneralCodes(Cbo_Tipo_Inmueble, QStringLiteral("TIPINMU"));
    fillGeneralCodes(Cbo_Destino, QStringLiteral("DESTINOBZ"));
    fillGeneralCodes(Cbo_Uso, QStringLiteral("USOBZ"));
    fillGeneralCodes(Cbo_Tipo_Deudor, QStringLiteral("TIPDEU"));
    fillGeneralCodes(Cbo_Relacion, QStringLiteral("RELACBZ"));
    fillGeneralCodes(Cbo_Compra_Entidad_Rel, QStringLiteral("RELACBZ2"));
    fillGeneralCodes(Cbo_Tipo_Gestion, QStringLiteral("TIP-GESTB4"));
    fillLookup(Cbo_Instrumento, instrumentCodes());
    fillLookup(Cbo_Moneda_Braiz, propertyCurrencies());
    const QList<session::reg::TreeNode> geography = session::reg::geographyNodes();
    for (session::reg::TreeLookup* t : {Tree_Comuna, Tree_Ciudad, Tree_Pais}) t->load(geography);
    return true;
}

void TFrmBienesRaices::setDataEnabled(bool enabled) {
    for (QWidget* w : dataFields_) w->setEnabled(enabled);
    if (enabled) Ed_Porcen_Uso_Propio->setEnabled(text(Cbo_Uso) == QLatin1String("M"));
    BTN_buscar_Transacciones->setEnabled(enabled && !text(Cbo_Instrumento).isEmpty());
    showRegulator();
}

void TFrmBienesRaices::clearFields() {
    for (QWidget* w : dataFields_) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
        if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(QString());
        if (auto* k = qobject_cast<QCheckBox*>(w)) k->setChecked(false);
    }
    for (QLineEdit* e : {Ed_Rol, edFecha_Desde, edFecha_Hasta, Ed_Comuna, Ed_Ciudad, Ed_Pais}) e->clear();
    for (session::reg::TreeLookup* t : {Tree_Comuna, Tree_Ciudad, Tree_Pais}) t->position(QString());
    Cbo_Cartera->setEditText(QString());
}

void TFrmBienesRaices::insertRecord() {
    if (!editor_.beginInsert()) return;
    Panel_Carga->setVisible(false);
    Btn_Rol->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(Cbo_Cartera), static_cast<QWidget*>(Ed_Rol),
                       static_cast<QWidget*>(edFecha_Desde), static_cast<QWidget*>(edFecha_Hasta)})
        w->setEnabled(true);
    setDataEnabled(true);
    Cbo_Cartera->setFocus(Qt::OtherFocusReason);
    bModificar = false;
}

void TFrmBienesRaices::modifyRecord() {
    if (!editor_.beginEdit()) return;
    setDataEnabled(true);
    edFecha_Hasta->setEnabled(true);
    Btn_Rol->setEnabled(false);
    bModificar = true;
    Panel_Carga->setVisible(false);
}

void TFrmBienesRaices::cancelRecord() { editor_.cancel(); }

void TFrmBienesRaices::clearRecord() {
    clearFields();
    setDataEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(Cbo_Cartera), static_cast<QWidget*>(Ed_Rol),
                       static_cast<QWidget*>(edFecha_Desde), static_cast<QWidget*>(edFecha_Hasta)})
        w->setEnabled(false);
    Btn_Rol->setEnabled(true);
    Btn_Reutilizar->setVisible(false);
    Panel_Carga->setVisible(loadPanel_);
    FilenameEdit1->clear();
    ProgressBar1->setValue(0);
}

void TFrmBienesRaices::reuseRol() {
    if (editor_.state() != State::Browse) return;
    const TDateTime hasta = fieldDate(edFecha_Hasta);
    editor_.beginEdit();
    setDataEnabled(true);
    edFecha_Desde->setEnabled(true);
    edFecha_Hasta->setEnabled(true);
    Btn_Rol->setEnabled(false);
    bModificar = true;
    edFecha_Desde->setText(dateText(hasta + 1));
    edFecha_Hasta->clear();
    Btn_Reutilizar->setVisible(false);
    Panel_Carga->setVisible(false);
}

bool TFrmBienesRaices::Existe_Rol_Abierto(const QString& rol, TDateTime desde, TDateTime hasta) {
    return openPeriodOverlaps(rol, desde, hasta);
}

QString TFrmBienesRaices::propertyKind(const QString& instrumento, QWidget* focus) {
    QString equivalencia = instrumento;
    if (DM_Variables_Menu().sPais_Usuario != QLatin1String("PER"))
        EquivalenceRoutines().Busca_Equivalencia(QStringLiteral("SUPER"), QStringLiteral("INSTRUM"), instrumento,
                                                  core::DateOf(DM_Comun().fecha_hora_Servidor()), equivalencia);
    equivalencia = equivalencia.trimmed();
    if (equivalencia.isEmpty()) {
        refuse(kSaveTitle, QStringLiteral("No existe Equivalencia Para Instrumento : ") + instrumento, focus);
        return {};
    }
    if (equivalencia != QLatin1String("CLEAS") && equivalencia != QLatin1String("BZOIND") &&
        equivalencia != QLatin1String("BZ")) {
        refuse(kSaveTitle, QStringLiteral("Equivalencia Para Instrumento : %1 es Diferente a CLEAS,BZ").arg(instrumento),
               focus);
        return {};
    }
    return equivalencia;
}

void TFrmBienesRaices::leaveInstrument() {
    if (!editor_.open()) return;
    for (QWidget* w : {static_cast<QWidget*>(BTN_buscar_Transacciones), static_cast<QWidget*>(Ed_Folio),
                       static_cast<QWidget*>(Ed_Item), static_cast<QWidget*>(edFecha_Hasta)})
        w->setEnabled(true);
    const QString instrumento = text(Cbo_Instrumento);
    if (instrumento.isEmpty()) {
        Ed_Folio->clear();
        Ed_Item->clear();
        BTN_buscar_Transacciones->setEnabled(false);
        return;
    }
    try {
        if (propertyKind(instrumento, nullptr).isEmpty()) BTN_buscar_Transacciones->setEnabled(false);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

// The regulator is asked only of a property outside the user's country.
void TFrmBienesRaices::showRegulator() {
    const QString pais = text(Ed_Pais);
    const bool abroad = !pais.isEmpty() && pais != DM_Variables_Menu().sPais_Usuario.trimmed();
    for (QWidget* w : {static_cast<QWidget*>(Lbl_Regulador), static_cast<QWidget*>(Ed_Regulador),
                       static_cast<QWidget*>(Btn_Regulador)}) {
        w->setVisible(abroad);
        w->setEnabled(abroad && (editor_.open() || w == Lbl_Regulador));
    }
}

// A commune chosen gives the city and the country: its parent division and its country.
void TFrmBienesRaices::leaveCommune() {
    if (text(Ed_Comuna).isEmpty()) return;
    try {
        const std::optional<CommuneParents> parents = communeParents(text(Ed_Comuna));
        if (!parents) return;
        Ed_Ciudad->setText(parents->ciudad);
        Ed_Pais->setText(parents->pais);
        Tree_Ciudad->position(text(Ed_Ciudad));
        Tree_Pais->position(text(Ed_Pais));
        leaveCountry();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmBienesRaices::leaveCountry() {
    if (!editor_.open()) return;
    showRegulator();
}

void TFrmBienesRaices::searchRegulator() {
    if (!editor_.open()) return;
    QString codigo = text(Ed_Regulador);
    try {
        if (DM_Ayuda_Identidades().Ayuda_Identidades(codigo, QStringLiteral("J")))
            Ed_Regulador->setText(codigo.trimmed());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmBienesRaices::searchPurchase() {
    if (!editor_.open()) return;
    QString folio = text(Ed_Folio);
    double item = 0;
    const auto& menu = DM_Variables_Menu();
    try {
        if (!DM_Ayuda_Transacciones().Ayuda_Transacciones_Con_Item_e_Instrumento(
                menu.sLogin_sistema, QStringLiteral(" "), empresa(), text(Cbo_Cartera), menu.sPrivilegio_Usuario,
                text(Cbo_Instrumento), folio, item))
            return;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    Ed_Folio->setText(folio.trimmed());
    Ed_Item->setText(QString::number(item, 'f', 0));
}

bool TFrmBienesRaices::checkSave(QString& transaccion) {
    const TDateTime desde = fieldDate(edFecha_Desde);
    const TDateTime hasta = fieldDate(edFecha_Hasta);
    if (text(Ed_Rol).isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe Ingresar Rol"), Ed_Rol);
    if (desde == core::kNullDate) return refuse(kSaveTitle, QStringLiteral("Fecha Desde Incorrecta"), edFecha_Desde);
    if (!session::fields::isBlank(edFecha_Hasta)) {
        if (hasta == core::kNullDate)
            return refuse(kSaveTitle, QStringLiteral("Fecha Hasta Incorrecta"), edFecha_Hasta);
        if (desde > hasta)
            return refuse(kSaveTitle, QStringLiteral("Fecha Hasta es Menor a Fecha Desde"), edFecha_Desde);
    }
    if (dfecha_anterior != core::kNullDate && desde < dfecha_anterior)
        return refuse(kSaveTitle, QStringLiteral("Fecha Desde es Menor a Fecha Desde de Periodo Anterior (cerrado)"),
                      edFecha_Desde);
    if (text(Cbo_Tipo_Inmueble).isEmpty())
        return refuse(kSaveTitle, QStringLiteral("Debe ingresar Tipo Inmueble "), Cbo_Tipo_Inmueble);
    if (text(Cbo_Destino).isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe ingresar Destino "), Cbo_Destino);
    if (text(Cbo_Uso).isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe ingresar Codigo de Uso"), Cbo_Uso);
    if (text(Cbo_Uso) == QLatin1String("M") && fieldAmount(Ed_Porcen_Uso_Propio) == 0)
        return refuse(kSaveTitle, QStringLiteral("Debe ingresar % Uso Propio"), Ed_Porcen_Uso_Propio);
    if (porcTerreno_) {
        const double terreno = fieldAmount(Ed_Porcentaje_Terreno);
        if (terreno < 0 || terreno > 100)
            return refuse(kSaveTitle, QStringLiteral("Porcentaje Terreno debe ser entre rango 0 y 100"),
                          Ed_Porcentaje_Terreno);
    }
    if (!bModificar && Existe_Rol_Abierto(text(Ed_Rol), desde, hasta))
        return refuse(kSaveTitle, QStringLiteral("Ya existe Rol vigente para esta fecha, verifique Rol "), edFecha_Desde);
    const QString instrumento = text(Cbo_Instrumento);
    if (instrumento.isEmpty())
        return refuse(kSaveTitle, QStringLiteral("Debe Ingresar Tipo Instrumento"), Cbo_Instrumento);

    const QString folio = text(Ed_Folio);
    const QString item = text(Ed_Item);
    const bool itemGiven = !item.isEmpty() && item != QLatin1String("0");
    const bool tipoIn = instrumentType(instrumento) == QLatin1String("IN");
    if (!tipoIn && folio.isEmpty() == itemGiven)
        return refuse(kSaveTitle, QStringLiteral("Debe ingresar datos Correctos de OMD"), Ed_Folio);
    if (!folio.isEmpty() && itemGiven) {
        if (!purchaseExists(text(Cbo_Cartera), folio, item.toDouble(), instrumento))
            return refuse(kSaveTitle, QStringLiteral(" Datos de Folio : %1 Item : %2 Instrumento : %3, Incorrectos")
                                          .arg(folio, item, instrumento),
                          Ed_Folio);
    }
    const QString equivalencia = propertyKind(instrumento, Cbo_Instrumento);
    if (equivalencia.isEmpty()) return false;
    transaccion.clear();
    if (equivalencia == QLatin1String("CLEAS")) {
        if (text(Ed_Codigo_Externo).isEmpty())
            return refuse(kSaveTitle, QStringLiteral("Debe Ingresar Correlativo"), Ed_Codigo_Externo);
        if (text(Ed_Arrendatario).isEmpty())
            return refuse(kSaveTitle, QStringLiteral("Debe Ingresar Arrendatario"), Ed_Arrendatario);
        if (text(Cbo_Relacion).isEmpty())
            return refuse(kSaveTitle, QStringLiteral("Código de Relación Incorrecto"), Cbo_Relacion);
        if (folio.isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe Ingresar Folio de OMD"));
        const std::optional<QString> operation = operationTransaction(folio, item.toDouble());
        if (!operation) return refuse(kSaveTitle, QStringLiteral("Error en Folio e Item de OMD Ingresados"), Ed_Folio);
        transaccion = *operation;
        if (const std::optional<QString> other = rolHoldingPurchase(text(Ed_Rol), folio, item.toDouble(), desde))
            return refuse(kSaveTitle, QStringLiteral("Folio - Item ya fue asignado al rol: ") + *other, Ed_Folio);
        if (Chk_Valida_Digito->isChecked()) {
            TValRut rut;
            rut.DCaption = text(Ed_Credencial);
            if (!rut.Execute()) {
                Ed_Credencial->setFocus(Qt::OtherFocusReason);
                return false;
            }
        }
    }
    if (text(Ed_Ubicacion).isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe Ingresar Ubicación"), Ed_Ubicacion);
    if (text(Ed_Comuna).isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe Ingresar Comuna Válida"), Tree_Comuna);
    if (text(Ed_Ciudad).isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe Ingresar Ciudad Válida"), Tree_Ciudad);
    if (text(Ed_Pais).isEmpty()) return refuse(kSaveTitle, QStringLiteral("Debe Ingresar Pais Válido"), Tree_Pais);
    if (wrongDate(edFecha_Compra))
        return refuse(kSaveTitle, QStringLiteral("Fecha de Compra Incorrecta"), edFecha_Compra);
    bool anyKind = false;
    for (QCheckBox* k : kinds) anyKind = anyKind || k->isChecked();
    if (!anyKind) return refuse(kSaveTitle, QStringLiteral("Debe Seleccionar un Tipo de Bien Raíz"));
    return true;
}

const core::MemTable& TFrmBienesRaices::recordOnScreen() {
    record_.clear();
    record_.append();
    binding_.store(record_);
    record_.field(QStringLiteral("Transaccion")).setAsString(savingTransaccion_);
    record_.post();
    return record_;
}

bool TFrmBienesRaices::save() {
    if (!editor_.save([this](core::Database& database) { writeProperty(database, recordOnScreen()); })) return false;
    core::ui().information(caption(), QStringLiteral("Datos Grabados con Exito"));
    loadProperty(Cbo_Cartera->currentText(), text(Ed_Rol), fieldDate(edFecha_Desde));
    return true;
}

void TFrmBienesRaices::closeEvent(QCloseEvent* event) {
    session::reg::askBeforeClose(event, caption(), editor_, [this] { return save(); });
}

bool TFrmBienesRaices::remove() {
    const PropertyKey key{Cbo_Cartera->currentText(), text(Ed_Rol), fieldDate(edFecha_Desde)};
    return editor_.remove(
        QStringLiteral("Mantenedor Bienes Raices"), QStringLiteral("Está seguro de borrar el registro?"),
        [&](core::Database& database) {
            deleteProperty(database, key, [](const QString& table, const std::function<void()>& statement) {
                session::reg::refuseOnError(QStringLiteral("ERROR de BASE de DATOS"),
                                            QStringLiteral("Error al Borrar Registro de Tabla ") + table, statement);
            });
        });
}

void TFrmBienesRaices::searchProperty() {
    session::SearchQuery search = propertySearch();
    search.caption = QStringLiteral("Busca de Bienes Raíces");
    const std::optional<QVariantList> row = session::searchRow(search);
    if (!row || row->size() < 10 || row->at(0).toString().trimmed().isEmpty()) return;
    loadProperty(row->at(9).toString(), row->at(0).toString(), row->at(6).toDouble());
}

bool TFrmBienesRaices::loadProperty(const QString& cartera, const QString& rol, TDateTime fechaDesde) {
    cancelRecord();
    try {
        if (!readProperty({cartera, rol, fechaDesde}, record_)) return false;
        binding_.show(record_);
        Tree_Comuna->position(text(Ed_Comuna));
        Tree_Ciudad->position(text(Ed_Ciudad));
        Tree_Pais->position(text(Ed_Pais));
        editor_.browse();
        Panel_Carga->setVisible(false);
        showRegulator();

        // A closed period of a ROL that is open nowhere may be reused for a new period.
        const TDateTime hasta = fieldDate(edFecha_Hasta);
        if (hasta != core::kNullDate && hasta < DM_Comun().fecha_hora_Servidor() && !rolHasOpenPeriod(rol)) {
            Btn_Reutilizar->setVisible(true);
            dfecha_anterior = fechaDesde;
        }
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

void TFrmBienesRaices::openPage(real_estate::PageFrame* page) {
    if (editor_.state() != State::Browse || text(Ed_Rol).isEmpty() || page == nullptr) return;
    page->setOwnerRecord({text(Cbo_Cartera), text(Ed_Rol), fieldDate(edFecha_Desde)});
    session::execModal(*page);
}

void TFrmBienesRaices::closeValidity() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    ValidityClose close(T_Paradox);
    close.progress = [this](int done, int total) {
        ProgressBar1->setMaximum(qMax(total, 1));
        ProgressBar1->setValue(done);
        QCoreApplication::processEvents();
    };
    close.rejected = [this] { BtnErrores->setEnabled(true); };
    close.run(FilenameEdit1->text().trimmed(), caption());
}

void TFrmBienesRaices::loadRegister() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    RegisterLoad load;
    load.porcTerreno = porcTerreno_;
    load.progress = [this](int done, int total) {
        ProgressBar1->setMaximum(qMax(total, 1));
        ProgressBar1->setValue(qMin(done + 1, total));  // the end's count stays within the bar
        QCoreApplication::processEvents();
    };
    load.run(FilenameEdit1->text().trimmed(), caption());
}

void TFrmBienesRaices::loadPeruvianRegister() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    BtnErrores->setEnabled(false);
    RegisterLoad load;
    load.progress = [this](int done, int total) {
        ProgressBar1->setMaximum(qMax(total, 1));
        ProgressBar1->setValue(qMin(done + 1, total));  // the end's count stays within the bar
        QCoreApplication::processEvents();
    };
    load.runPeruvian(FilenameEdit1->text().trimmed(), caption());
}

void TFrmBienesRaices::writeRegisterTemplate() {
    const QString path = core::ui().saveFileNameAskedByCaller(QStringLiteral("Bienes Raices"),
                                                              QStringLiteral("Bienes_Raices.csv"),
                                                              QStringLiteral("Archivos CSV (*.csv)"));
    if (path.isEmpty()) return;
    const QString separator = reports::ExcelExportSettings::read().Separador;
    reports::writeBlankEndedTemplate(
        caption(), path,
        cargaBraiz_ ? RegisterLoad::templateLines(separator) : RegisterLoad::peruvianTemplateLines(separator),
        true, QFileInfo(path).fileName());
}

void TFrmBienesRaices::writeValidityTemplate() {
    const QString path = core::ui().saveFileNameAskedByCaller(QStringLiteral("BBRR Vigencia"),
                                                              QStringLiteral("BBRR Vigencia.csv"),
                                                              QStringLiteral("Archivos CSV (*.csv)"));
    if (path.isEmpty()) return;
    reports::writeBlankEndedTemplate(
        caption(), path, ValidityClose::templateLines(reports::ExcelExportSettings::read().Separador), true,
        QFileInfo(path).fileName());
}

void TFrmBienesRaices::printErrors() {
    reports::previewErrorList(T_Paradox, QStringLiteral("ERRORES EN ARCHIVO VIGENCIAS (BBRR) "));
}

}  // namespace real_estate
