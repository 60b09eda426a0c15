#include "master_data/TFrmIngresoTipoLimites.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "core/db/MemTable.h"
#include "master_data/Lookups.h"
#include "master_data/WindowControls.h"
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/TreeLookup.h"

namespace master_data {

using session::reg::lookupField;
using session::reg::refuse;

namespace {

session::reg::TreeLookup* treeLookup(QWidget* parent, const char* name) {
    auto* tree = new session::reg::TreeLookup(parent);
    tree->setObjectName(QString::fromLatin1(name));
    return tree;
}

}  // namespace

TFrmIngresoTipoLimites::TFrmIngresoTipoLimites(core::MemTable& members, bool transaccion, bool codeEnabled,
                                               TDateTime desde, QWidget* parent)
    : QDialog(parent), members_(members), transaccion_(transaccion) {
    setObjectName(QStringLiteral("FrmIngresoTipoLimites"));
    setWindowTitle(QStringLiteral("Instrumentos Representativos de Reserva Técnica y Patrimonio de Riesgo"));
    auto* form = new QFormLayout;
    QComboBox* codeField = buildCodeRow(form, codeEnabled);
    buildRatingRows(form);
    buildTickerClassifications(form);
    buildIssuerBox(form);
    buildRelationRows(form);
    buildOriginFilters(form);
    Cbo_Operador_Motivo = lookupField(this, QStringLiteral("Cbo_Operador_Motivo"));
    Cbo_Motivo_Inv = lookupField(this, QStringLiteral("Cbo_Motivo_Inv"));
    form->addRow(QStringLiteral("Operador Motivo :"), Cbo_Operador_Motivo);
    form->addRow(QStringLiteral("Motivo Inversión :"), Cbo_Motivo_Inv);
    formOverAcceptCancel(this, form, Btn_Aceptar, Btn_Cancelar);

    fillLists(desde);
    bindFields(codeField);
    connect(Cbo_Base_Relacion, &QComboBox::currentTextChanged, this, &TFrmIngresoTipoLimites::showBase);
    connect(Cbo_Origen_Posicion, &QComboBox::currentTextChanged, this, &TFrmIngresoTipoLimites::showOrigin);
    connect(codeField, &QComboBox::currentTextChanged, this, &TFrmIngresoTipoLimites::showCodeDescription);
    showBase();
    showOrigin();
    showCodeDescription();
}

// The member's code, an instrument or a transaction code, with its description; the field of the
// other kind stays hidden.
QComboBox* TFrmIngresoTipoLimites::buildCodeRow(QFormLayout* form, bool codeEnabled) {
    Lbl_Instrumento =
        new QLabel(transaccion_ ? QStringLiteral("Transacción") : QStringLiteral("Instrumento"), this);
    Cbo_Instrumento = lookupField(this, QStringLiteral("Cbo_Instrumento"), QStringLiteral("instrumento"), QStringLiteral("instrumentos"));
    Cbo_Transaccion = lookupField(this, QStringLiteral("Cbo_Transaccion"), QStringLiteral("transacción limite"), QStringLiteral("Transacción"));
    Lbl_Descripcion = new QLabel(this);
    Lbl_Descripcion->setObjectName(QStringLiteral("Lbl_Descripcion"));
    auto* code = new QHBoxLayout;
    code->addWidget(Cbo_Instrumento);
    code->addWidget(Cbo_Transaccion);
    code->addWidget(Lbl_Descripcion);
    form->addRow(Lbl_Instrumento, code);
    Cbo_Instrumento->setVisible(!transaccion_);
    Cbo_Transaccion->setVisible(transaccion_);
    QComboBox* codeField = transaccion_ ? Cbo_Transaccion : Cbo_Instrumento;
    codeField->setEnabled(codeEnabled);
    return codeField;
}

void TFrmIngresoTipoLimites::buildRatingRows(QFormLayout* form) {
    Cbo_Clasif_Riesgo = lookupField(this, QStringLiteral("Cbo_Clasif_Riesgo"), QStringLiteral("Clasificacion"), QStringLiteral("Clasificaciones"));
    Cbo_Operacion = lookupField(this, QStringLiteral("Cbo_Operacion"));
    Chk_Incluye_Sin_Clasif = new QCheckBox(QStringLiteral("Incluye Sin Clasif.Riesgo "), this);
    Chk_Incluye_Sin_Clasif->setObjectName(QStringLiteral("Chk_Incluye_Sin_Clasif"));
    Chk_Incluye_No_Elegibles = new QCheckBox(QStringLiteral("Incluye No Elegibles :"), this);
    Chk_Incluye_No_Elegibles->setObjectName(QStringLiteral("Chk_Incluye_No_Elegibles"));
    form->addRow(QStringLiteral("Clasificación de Riesgo :"), Cbo_Clasif_Riesgo);
    form->addRow(QStringLiteral("Operacion Sobre Clasif.Riesgo :"), Cbo_Operacion);
    form->addRow(Chk_Incluye_Sin_Clasif);
    form->addRow(Chk_Incluye_No_Elegibles);
}

// The ticker's classification it must be in, and the one it must not.
void TFrmIngresoTipoLimites::buildTickerClassifications(QFormLayout* form) {
    const auto box = [this, form](const QString& caption, const char* objectName, const char* treeName,
                                  session::reg::TreeLookup*& tree) {
        auto* group = new QGroupBox(caption, this);
        auto* groupForm = new QFormLayout(group);
        QComboBox* object = lookupField(group, QString::fromLatin1(objectName));
        tree = treeLookup(group, treeName);
        groupForm->addRow(QStringLiteral("Tipo Clasificación :"), object);
        groupForm->addRow(QStringLiteral("Clasificación :"), tree);
        form->addRow(group);
        return object;
    };
    Cbo_Codigo_Objeto =
        box(QStringLiteral("Clasificación Nemotécnico Incluye"), "Cbo_Codigo_Objeto", "Tree_Nodo", Tree_Nodo);
    Cbo_Cod_Obj_Excluye = box(QStringLiteral("Clasificación Nemotécnico Excluye"), "Cbo_Cod_Obj_Excluye",
                              "Tree_Nodo_Excluye", Tree_Nodo_Excluye);
}

void TFrmIngresoTipoLimites::buildIssuerBox(QFormLayout* form) {
    auto* emisor = new QGroupBox(QStringLiteral("Emisor"), this);
    auto* emisorForm = new QFormLayout(emisor);
    Cbo_Clasificadora_Emisor = lookupField(emisor, QStringLiteral("Cbo_Clasificadora_Emisor"));
    Cbo_Clasif_Riesgo_Emisor = lookupField(emisor, QStringLiteral("Cbo_Clasif_Riesgo_Emisor"));
    Cbo_Operac_Clasif_Emisor = lookupField(emisor, QStringLiteral("Cbo_Operac_Clasif_Emisor"));
    Cbo_TipoClasif_Emisor = lookupField(emisor, QStringLiteral("Cbo_TipoClasif_Emisor"), QStringLiteral("Objeto"), QStringLiteral("Tipo Clasificacion"));
    Tree_Nodo_Emisor = treeLookup(emisor, "Tree_Nodo_Emisor");
    Cbo_Operacion_Emisor = lookupField(emisor, QStringLiteral("Cbo_Operacion_Emisor"));
    const std::pair<const char*, QWidget*> rows[] = {{"Clasificadora :", Cbo_Clasificadora_Emisor},
                                                     {"Clasificación de Riesgo :", Cbo_Clasif_Riesgo_Emisor},
                                                     {"Operación :", Cbo_Operac_Clasif_Emisor},
                                                     {"Tipo Clasificación :", Cbo_TipoClasif_Emisor},
                                                     {"Clasificación :", Tree_Nodo_Emisor},
                                                     {"Operación Clasificación :", Cbo_Operacion_Emisor}};
    for (const auto& [label, field] : rows)
        emisorForm->addRow(QString::fromUtf8(label), field);
    form->addRow(emisor);
}

// The position's origin, and the share of a debt over its guarantee with the months it holds.
void TFrmIngresoTipoLimites::buildRelationRows(QFormLayout* form) {
    Cbo_Origen_Posicion = lookupField(this, QStringLiteral("Cbo_Origen_Posicion"));
    form->addRow(QStringLiteral("Origen Posición :"), Cbo_Origen_Posicion);
    Ed_Porcentaje_Max = new QLineEdit(this);
    Ed_Porcentaje_Max->setObjectName(QStringLiteral("Ed_Porcentaje_Max"));
    Cbo_Base_Relacion = lookupField(this, QStringLiteral("Cbo_Base_Relacion"), QStringLiteral("instrumento"), QStringLiteral("instrumentos"));
    Lbl_Base_Relacion = new QLabel(this);
    Lbl_Base_Relacion->setObjectName(QStringLiteral("Lbl_Base_Relacion"));
    auto* porcentaje = new QHBoxLayout;
    porcentaje->addWidget(Ed_Porcentaje_Max);
    porcentaje->addWidget(new QLabel(QStringLiteral("%"), this));
    porcentaje->addWidget(Cbo_Base_Relacion);
    porcentaje->addWidget(Lbl_Base_Relacion);
    form->addRow(QStringLiteral("Maximo Porcentaje :"), porcentaje);
    Lbl_Meses = new QLabel(QStringLiteral("Meses"), this);
    Ed_Meses = new QLineEdit(this);
    Ed_Meses->setObjectName(QStringLiteral("Ed_Meses"));
    form->addRow(Lbl_Meses, Ed_Meses);
    session::fields::makeNumber(Ed_Porcentaje_Max, QStringLiteral("Maximo Porcentaje"));
    session::fields::makeNumber(Ed_Meses, QStringLiteral("Meses"));
}

// The filters of a position of file B4, shown for that origin only.
void TFrmIngresoTipoLimites::buildOriginFilters(QFormLayout* form) {
    Grp_Filtros_Origen = new QGroupBox(QStringLiteral("Filtros Origen"), this);
    Grp_Filtros_Origen->setObjectName(QStringLiteral("Grp_Filtros_Origen"));
    auto* origen = new QFormLayout(Grp_Filtros_Origen);
    Cbo_Destino = lookupField(Grp_Filtros_Origen, QStringLiteral("Cbo_Destino"), QStringLiteral("Destino"), QStringLiteral("Destino"));
    Cbo_Uso = lookupField(Grp_Filtros_Origen, QStringLiteral("Cbo_Uso"), QStringLiteral("Uso"), QStringLiteral("Uso"));
    Cbo_Relacionada = lookupField(Grp_Filtros_Origen, QStringLiteral("Cbo_Relacionada"), QStringLiteral("Relacionado"), QStringLiteral("Relacionado"));
    origen->addRow(QStringLiteral("Destino :"), Cbo_Destino);
    origen->addRow(QStringLiteral("Uso :"), Cbo_Uso);
    origen->addRow(QStringLiteral("Relacionado :"), Cbo_Relacionada);
    form->addRow(Grp_Filtros_Origen);
}

// The lists offered; a database error shows and leaves the rest empty.
void TFrmIngresoTipoLimites::fillLists(TDateTime desde) {
    const std::pair<QComboBox*, const char*> generalCodes[] = {{Cbo_Transaccion, "TRANSA-LIM"},
                                                               {Cbo_Clasif_Riesgo, "SERIES"},
                                                               {Cbo_Clasif_Riesgo_Emisor, "SERIES"},
                                                               {Cbo_Operacion, "OPECLASIF"},
                                                               {Cbo_Operac_Clasif_Emisor, "OPECLASIF"},
                                                               {Cbo_Operacion_Emisor, "OPESTRING"},
                                                               {Cbo_Origen_Posicion, "OPOSICION"},
                                                               {Cbo_Base_Relacion, "RELACION"},
                                                               {Cbo_Destino, "DESTINOBZ"},
                                                               {Cbo_Uso, "USOBZ"},
                                                               {Cbo_Relacionada, "RELACBZ"},
                                                               {Cbo_Operador_Motivo, "OPERAC-SQL"},
                                                               {Cbo_Motivo_Inv, "MOTINV"}};
    const std::pair<QComboBox*, const char*> classificationObjects[] = {{Cbo_Codigo_Objeto, "NEMOTECNIC"},
                                                                        {Cbo_Cod_Obj_Excluye, "NEMOTECNIC"},
                                                                        {Cbo_TipoClasif_Emisor, "EMISOR"}};
    try {
        session::reg::fillLookup(Cbo_Instrumento, QStringLiteral("SELECT Cod_Instrumento FROM YQ_FIN_INSTRUM ORDER BY Cod_Instrumento"));
        for (const auto& [field, codes] : generalCodes)
            session::reg::fillGeneralCodes(field, QString::fromLatin1(codes));
        for (const auto& [field, uso] : classificationObjects)
            session::reg::fillLookup(field, classificationObjectsSql(),
                                     {{QStringLiteral(":Uso"), QString::fromLatin1(uso)}});
        session::reg::fillLookup(Cbo_Clasificadora_Emisor, ratingAgencies(desde));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmIngresoTipoLimites::bindFields(QComboBox* codeField) {
    const std::pair<const char*, QWidget*> columns[] = {{"Instrumento", codeField},
                                                        {"Clasif_Riesgo", Cbo_Clasif_Riesgo},
                                                        {"Operacion", Cbo_Operacion},
                                                        {"Incluye_Sin_Clasif", Chk_Incluye_Sin_Clasif},
                                                        {"Codigo_Objeto", Cbo_Codigo_Objeto},
                                                        {"Cod_Obj_Excluye", Cbo_Cod_Obj_Excluye},
                                                        {"Incluye_No_Elegibles", Chk_Incluye_No_Elegibles},
                                                        {"Clasificadora_Emisor", Cbo_Clasificadora_Emisor},
                                                        {"Clasif_Riesgo_Emisor", Cbo_Clasif_Riesgo_Emisor},
                                                        {"Operac_Clasif_Emisor", Cbo_Operac_Clasif_Emisor},
                                                        {"TipoClasif_Emisor", Cbo_TipoClasif_Emisor},
                                                        {"Operacion_Emisor", Cbo_Operacion_Emisor},
                                                        {"origen_posicion", Cbo_Origen_Posicion},
                                                        {"PORCENTAJE_MAX", Ed_Porcentaje_Max},
                                                        {"BASE_RELACION", Cbo_Base_Relacion},
                                                        {"DESTINO", Cbo_Destino},
                                                        {"USO", Cbo_Uso},
                                                        {"RELACIONADA", Cbo_Relacionada},
                                                        {"OPERADOR_MOTIVO", Cbo_Operador_Motivo},
                                                        {"MOTIVO_INV", Cbo_Motivo_Inv},
                                                        {"MESES", Ed_Meses}};
    for (const auto& [column, field] : columns)
        binding_.add(QString::fromLatin1(column), field);
    // The node trees follow their objects; each object has its own tree here.
    const auto loadNodes = [](QComboBox* object, session::reg::TreeLookup* tree) {
        try {
            tree->load(classificationNodes(object->currentText().trimmed()));
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
        }
    };
    binding_.show(members_);
    for (auto [object, tree] : {std::pair{Cbo_Codigo_Objeto, Tree_Nodo}, std::pair{Cbo_Cod_Obj_Excluye, Tree_Nodo_Excluye},
                                std::pair{Cbo_TipoClasif_Emisor, Tree_Nodo_Emisor}}) {
        loadNodes(object, tree);
        connect(object, &QComboBox::currentTextChanged, this, [loadNodes, object, tree] { loadNodes(object, tree); });
    }
    binding_.add(QStringLiteral("Nodo"), Tree_Nodo);
    binding_.add(QStringLiteral("Nodo_Excluye"), Tree_Nodo_Excluye);
    binding_.add(QStringLiteral("Nodo_Emisor"), Tree_Nodo_Emisor);
    binding_.show(members_);
}

void TFrmIngresoTipoLimites::showBase() {
    const QString base = Cbo_Base_Relacion->currentText().trimmed();
    Lbl_Base_Relacion->setText(generalCodeDescription(QStringLiteral("RELACION"), base));
    const bool meses = base == QStringLiteral("RELDEUGAR");
    Lbl_Meses->setVisible(meses);
    Ed_Meses->setVisible(meses);
}

void TFrmIngresoTipoLimites::showOrigin() {
    Grp_Filtros_Origen->setVisible(Cbo_Origen_Posicion->currentText().trimmed() == QStringLiteral("B4"));
}

void TFrmIngresoTipoLimites::showCodeDescription() {
    Lbl_Descripcion->setText(transaccion_ ? generalCodeDescription(QStringLiteral("TRANSA-LIM"), Cbo_Transaccion->currentText().trimmed())
                                          : instrumentName(Cbo_Instrumento->currentText().trimmed()));
}

bool TFrmIngresoTipoLimites::checkAccept() {
    const QString caption = windowTitle();
    if (!session::fields::checkFields(this, caption)) return false;
    const QString codigo = (transaccion_ ? Cbo_Transaccion : Cbo_Instrumento)->currentText().trimmed();
    if (codigo.isEmpty()) {
        return transaccion_ ? refuse(caption, QStringLiteral(" Código de Transacción Limite no válido "), Cbo_Transaccion)
                            : refuse(caption, QStringLiteral(" Código de Instrumento no Válido "), Cbo_Instrumento);
    }
    if (!checkRatingFilter(caption, Cbo_Clasif_Riesgo, Cbo_Operacion, Chk_Incluye_Sin_Clasif))
        return false;
    const auto listed = [](QComboBox* c) { return c->findText(c->currentText().trimmed()) > 0; };
    if (!Cbo_Codigo_Objeto->currentText().trimmed().isEmpty() && !listed(Cbo_Codigo_Objeto))
        return refuse(caption, QStringLiteral("Clasificación de Nemotécnico (Incluye) Incorrecta"), Cbo_Codigo_Objeto);
    if (!Cbo_Cod_Obj_Excluye->currentText().trimmed().isEmpty() && !listed(Cbo_Cod_Obj_Excluye))
        return refuse(caption, QStringLiteral("Clasificación de Nemotécnico (Excluye) Incorrecta"), Cbo_Cod_Obj_Excluye);
    return true;
}

void TFrmIngresoTipoLimites::done(int result) {
    if (result == QDialog::Accepted) {
        bCerrar = checkAccept();
        if (!bCerrar) return;
        binding_.store(members_);
    }
    bCerrar = true;
    QDialog::done(result);
}

}  // namespace master_data
