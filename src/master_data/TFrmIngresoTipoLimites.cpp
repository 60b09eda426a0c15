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
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/TreeLookup.h"

namespace master_data {

using session::reg::lookupField;
using session::reg::refuse;

TFrmIngresoTipoLimites::TFrmIngresoTipoLimites(core::MemTable& members, bool transaccion, bool codeEnabled,
                                               TDateTime desde, QWidget* parent)
    : QDialog(parent), members_(members), transaccion_(transaccion) {
    setObjectName(QStringLiteral("FrmIngresoTipoLimites"));
    setWindowTitle(QStringLiteral("Instrumentos Representativos de Reserva Técnica y Patrimonio de Riesgo"));
    auto* form = new QFormLayout;

    Lbl_Instrumento = new QLabel(transaccion ? QStringLiteral("Transacción") : QStringLiteral("Instrumento"), this);
    Cbo_Instrumento = lookupField(this, QStringLiteral("Cbo_Instrumento"), QStringLiteral("instrumento"), QStringLiteral("instrumentos"));
    Cbo_Transaccion = lookupField(this, QStringLiteral("Cbo_Transaccion"), QStringLiteral("transacción limite"), QStringLiteral("Transacción"));
    Lbl_Descripcion = new QLabel(this);
    Lbl_Descripcion->setObjectName(QStringLiteral("Lbl_Descripcion"));
    auto* code = new QHBoxLayout;
    code->addWidget(Cbo_Instrumento);
    code->addWidget(Cbo_Transaccion);
    code->addWidget(Lbl_Descripcion);
    form->addRow(Lbl_Instrumento, code);
    Cbo_Instrumento->setVisible(!transaccion);
    Cbo_Transaccion->setVisible(transaccion);
    QComboBox* codeField = transaccion ? Cbo_Transaccion : Cbo_Instrumento;
    codeField->setEnabled(codeEnabled);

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

    auto* incluye = new QGroupBox(QStringLiteral("Clasificación Nemotécnico Incluye"), this);
    auto* incluyeForm = new QFormLayout(incluye);
    Cbo_Codigo_Objeto = lookupField(incluye, QStringLiteral("Cbo_Codigo_Objeto"));
    Tree_Nodo = new session::reg::TreeLookup(incluye);
    Tree_Nodo->setObjectName(QStringLiteral("Tree_Nodo"));
    incluyeForm->addRow(QStringLiteral("Tipo Clasificación :"), Cbo_Codigo_Objeto);
    incluyeForm->addRow(QStringLiteral("Clasificación :"), Tree_Nodo);
    form->addRow(incluye);
    auto* excluye = new QGroupBox(QStringLiteral("Clasificación Nemotécnico Excluye"), this);
    auto* excluyeForm = new QFormLayout(excluye);
    Cbo_Cod_Obj_Excluye = lookupField(excluye, QStringLiteral("Cbo_Cod_Obj_Excluye"));
    Tree_Nodo_Excluye = new session::reg::TreeLookup(excluye);
    Tree_Nodo_Excluye->setObjectName(QStringLiteral("Tree_Nodo_Excluye"));
    excluyeForm->addRow(QStringLiteral("Tipo Clasificación :"), Cbo_Cod_Obj_Excluye);
    excluyeForm->addRow(QStringLiteral("Clasificación :"), Tree_Nodo_Excluye);
    form->addRow(excluye);

    auto* emisor = new QGroupBox(QStringLiteral("Emisor"), this);
    auto* emisorForm = new QFormLayout(emisor);
    Cbo_Clasificadora_Emisor = lookupField(emisor, QStringLiteral("Cbo_Clasificadora_Emisor"));
    Cbo_Clasif_Riesgo_Emisor = lookupField(emisor, QStringLiteral("Cbo_Clasif_Riesgo_Emisor"));
    Cbo_Operac_Clasif_Emisor = lookupField(emisor, QStringLiteral("Cbo_Operac_Clasif_Emisor"));
    Cbo_TipoClasif_Emisor = lookupField(emisor, QStringLiteral("Cbo_TipoClasif_Emisor"), QStringLiteral("Objeto"), QStringLiteral("Tipo Clasificacion"));
    Tree_Nodo_Emisor = new session::reg::TreeLookup(emisor);
    Tree_Nodo_Emisor->setObjectName(QStringLiteral("Tree_Nodo_Emisor"));
    Cbo_Operacion_Emisor = lookupField(emisor, QStringLiteral("Cbo_Operacion_Emisor"));
    emisorForm->addRow(QStringLiteral("Clasificadora :"), Cbo_Clasificadora_Emisor);
    emisorForm->addRow(QStringLiteral("Clasificación de Riesgo :"), Cbo_Clasif_Riesgo_Emisor);
    emisorForm->addRow(QStringLiteral("Operación :"), Cbo_Operac_Clasif_Emisor);
    emisorForm->addRow(QStringLiteral("Tipo Clasificación :"), Cbo_TipoClasif_Emisor);
    emisorForm->addRow(QStringLiteral("Clasificación :"), Tree_Nodo_Emisor);
    emisorForm->addRow(QStringLiteral("Operación Clasificación :"), Cbo_Operacion_Emisor);
    form->addRow(emisor);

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

    Cbo_Operador_Motivo = lookupField(this, QStringLiteral("Cbo_Operador_Motivo"));
    Cbo_Motivo_Inv = lookupField(this, QStringLiteral("Cbo_Motivo_Inv"));
    form->addRow(QStringLiteral("Operador Motivo :"), Cbo_Operador_Motivo);
    form->addRow(QStringLiteral("Motivo Inversión :"), Cbo_Motivo_Inv);

    Btn_Aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    Btn_Aceptar->setObjectName(QStringLiteral("Btn_Aceptar"));
    Btn_Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_Aceptar);
    buttons->addWidget(Btn_Cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // The lists offered.
    try {
        session::reg::fillLookup(Cbo_Instrumento, QStringLiteral("SELECT Cod_Instrumento FROM YQ_FIN_INSTRUM ORDER BY Cod_Instrumento"));
        session::reg::fillGeneralCodes(Cbo_Transaccion, QStringLiteral("TRANSA-LIM"));
        session::reg::fillGeneralCodes(Cbo_Clasif_Riesgo, QStringLiteral("SERIES"));
        session::reg::fillGeneralCodes(Cbo_Clasif_Riesgo_Emisor, QStringLiteral("SERIES"));
        for (QComboBox* c : {Cbo_Operacion, Cbo_Operac_Clasif_Emisor}) session::reg::fillGeneralCodes(c, QStringLiteral("OPECLASIF"));
        session::reg::fillGeneralCodes(Cbo_Operacion_Emisor, QStringLiteral("OPESTRING"));
        session::reg::fillGeneralCodes(Cbo_Origen_Posicion, QStringLiteral("OPOSICION"));
        session::reg::fillGeneralCodes(Cbo_Base_Relacion, QStringLiteral("RELACION"));
        session::reg::fillGeneralCodes(Cbo_Destino, QStringLiteral("DESTINOBZ"));
        session::reg::fillGeneralCodes(Cbo_Uso, QStringLiteral("USOBZ"));
        session::reg::fillGeneralCodes(Cbo_Relacionada, QStringLiteral("RELACBZ"));
        session::reg::fillGeneralCodes(Cbo_Operador_Motivo, QStringLiteral("OPERAC-SQL"));
        session::reg::fillGeneralCodes(Cbo_Motivo_Inv, QStringLiteral("MOTINV"));
        session::reg::fillLookup(Cbo_Codigo_Objeto, classificationObjectsSql(), {{QStringLiteral(":Uso"), QStringLiteral("NEMOTECNIC")}});
        session::reg::fillLookup(Cbo_Cod_Obj_Excluye, classificationObjectsSql(), {{QStringLiteral(":Uso"), QStringLiteral("NEMOTECNIC")}});
        session::reg::fillLookup(Cbo_TipoClasif_Emisor, classificationObjectsSql(), {{QStringLiteral(":Uso"), QStringLiteral("EMISOR")}});
        session::reg::fillLookup(Cbo_Clasificadora_Emisor, ratingAgencies(desde));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }

    binding_.add(QStringLiteral("Instrumento"), codeField);
    binding_.add(QStringLiteral("Clasif_Riesgo"), Cbo_Clasif_Riesgo);
    binding_.add(QStringLiteral("Operacion"), Cbo_Operacion);
    binding_.add(QStringLiteral("Incluye_Sin_Clasif"), Chk_Incluye_Sin_Clasif);
    binding_.add(QStringLiteral("Codigo_Objeto"), Cbo_Codigo_Objeto);
    binding_.add(QStringLiteral("Cod_Obj_Excluye"), Cbo_Cod_Obj_Excluye);
    binding_.add(QStringLiteral("Incluye_No_Elegibles"), Chk_Incluye_No_Elegibles);
    binding_.add(QStringLiteral("Clasificadora_Emisor"), Cbo_Clasificadora_Emisor);
    binding_.add(QStringLiteral("Clasif_Riesgo_Emisor"), Cbo_Clasif_Riesgo_Emisor);
    binding_.add(QStringLiteral("Operac_Clasif_Emisor"), Cbo_Operac_Clasif_Emisor);
    binding_.add(QStringLiteral("TipoClasif_Emisor"), Cbo_TipoClasif_Emisor);
    binding_.add(QStringLiteral("Operacion_Emisor"), Cbo_Operacion_Emisor);
    binding_.add(QStringLiteral("origen_posicion"), Cbo_Origen_Posicion);
    binding_.add(QStringLiteral("PORCENTAJE_MAX"), Ed_Porcentaje_Max);
    binding_.add(QStringLiteral("BASE_RELACION"), Cbo_Base_Relacion);
    binding_.add(QStringLiteral("DESTINO"), Cbo_Destino);
    binding_.add(QStringLiteral("USO"), Cbo_Uso);
    binding_.add(QStringLiteral("RELACIONADA"), Cbo_Relacionada);
    binding_.add(QStringLiteral("OPERADOR_MOTIVO"), Cbo_Operador_Motivo);
    binding_.add(QStringLiteral("MOTIVO_INV"), Cbo_Motivo_Inv);
    binding_.add(QStringLiteral("MESES"), Ed_Meses);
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

    connect(Cbo_Base_Relacion, &QComboBox::currentTextChanged, this, &TFrmIngresoTipoLimites::showBase);
    connect(Cbo_Origen_Posicion, &QComboBox::currentTextChanged, this, &TFrmIngresoTipoLimites::showOrigin);
    connect(codeField, &QComboBox::currentTextChanged, this, &TFrmIngresoTipoLimites::showCodeDescription);
    connect(Btn_Aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    showBase();
    showOrigin();
    showCodeDescription();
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
    const QString clasif = Cbo_Clasif_Riesgo->currentText().trimmed();
    const QString operacion = Cbo_Operacion->currentText().trimmed();
    if (!clasif.isEmpty() || !operacion.isEmpty()) {
        if (clasif.isEmpty()) return refuse(caption, QStringLiteral(" Debe Ingresar Clasificación de Riesgo "), Cbo_Clasif_Riesgo);
        if (operacion.isEmpty())
            return refuse(caption, QStringLiteral(" Debe Ingresar Operación Sobre Clasificación de Riesgo "), Cbo_Operacion);
    }
    if (Chk_Incluye_Sin_Clasif->isChecked() && clasif.isEmpty())
        return refuse(caption, QStringLiteral(" Debe Ingresar Clasificación de Riesgo "), Cbo_Clasif_Riesgo);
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
