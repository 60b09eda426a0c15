#include "tsa/params/SpecialClassification.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/TreeLookup.h"
#include "tsa/params/MatrixRowsModel.h"

namespace tsa::params {

namespace {

using Kind = MatrixColumn::Kind;

MaintainerOptions specialClassification() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_CastigoPorClasificacionNemotecnico");
    o.caption = QStringLiteral("Clasificación para Tasa de Prepago Especiales (Nemotécnicos).");
    o.notInListTitle = QStringLiteral("Clasificación Para Tasa de Prepago Especiales (Nemotécnicos)");
    o.table.table = QStringLiteral("YQ_SUP_PPAGO_CLASIF_NEMO");
    o.table.withYears = true;
    o.table.columns = {{"TIPO_CLASIFICACION", "Tipo Clasificación", Kind::Text, 20},
                       {"DESCRIPCION", "Clasificación", Kind::Text, 30, -1, false, nullptr, nullptr, false},
                       {"PTJE_CASTIGO", "% Castigo", Kind::Number, 15, 2},
                       {"CLASIFICACION", "Nodo", Kind::Number, 10, -1, false, nullptr, nullptr, true, true}};
    o.table.rowOrder = QStringLiteral("TIPO_CLASIFICACION, CLASIFICACION");
    o.table.searchOrder = QStringLiteral("FECHA_DESDE, FECHA_HASTA DESC");
    o.rowsName = QStringLiteral("Tbl_Castigo");
    o.editor = MaintainerOptions::Editor::DialogRows;
    o.modifyRemembersEnd = false;
    o.endNotBeforeStart = true;
    return o;
}

// The tree of a classification object; node numbers as keys.
QList<session::reg::TreeNode> classificationNodes(const QString& object) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT Nodo, YQ_Nodo, Descripcion_Nodo FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = :objeto"
        " ORDER BY Descripcion_Nodo"));
    q.bind(QStringLiteral(":objeto"), object.trimmed());
    q.exec();
    QList<session::reg::TreeNode> nodes;
    while (q.next()) {
        nodes.append({QString::number(q.asDouble(0), 'g', 15), QString::number(q.asDouble(1), 'g', 15),
                      q.asString(2).trimmed()});
    }
    return nodes;
}

// The dialog's choice into the current row, appended or edited.
void putChoice(core::MemTable& rows, const QString& code, const QString& description, double castigo,
               double nodo) {
    rows.setValue(QStringLiteral("TIPO_CLASIFICACION"), code);
    rows.setValue(QStringLiteral("DESCRIPCION"), description);
    rows.setValue(QStringLiteral("PTJE_CASTIGO"), castigo);
    rows.setValue(QStringLiteral("CLASIFICACION"), nodo);
    rows.post();
}

}  // namespace

TFrm_CastigoPorClasificacion::TFrm_CastigoPorClasificacion(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_CastigoPorClasificacion"));
    auto* form = new QFormLayout(this);
    edCod_Clasif = session::reg::lookupField(this, QStringLiteral("edCod_Clasif"));
    edCod_Clasif->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(edCod_Clasif->lineEdit());
    edClasificacion = new session::reg::TreeLookup(this);
    edClasificacion->setObjectName(QStringLiteral("edClasificacion"));
    edCastigo = session::fields::numberField(this, QStringLiteral("edCastigo"), QStringLiteral("% Castigo"));
    form->addRow(QStringLiteral("Código de Clasificación :"), edCod_Clasif);
    form->addRow(QStringLiteral("Clasificación :"), edClasificacion);
    form->addRow(QStringLiteral("% Castigo"), edCastigo);
    QDialogButtonBox* buttons = session::acceptCancelButtons(this);
    session::acceptButton(buttons)->setText(QStringLiteral("Acepta"));
    session::cancelButton(buttons)->setText(QStringLiteral("Cancela"));
    form->addRow(QString(), buttons);
    connect(edCod_Clasif->lineEdit(), &QLineEdit::editingFinished, this, [this] { edCod_ClasifExit(); });
    connect(edCod_Clasif, &QComboBox::activated, this, [this] { edCod_ClasifExit(); });
    session::reg::fillLookup(
        edCod_Clasif, QStringLiteral("SELECT Codigo_Objeto FROM YQ_SYS_CLASIFICA ORDER BY Codigo_Objeto"));
}

void TFrm_CastigoPorClasificacion::edCod_ClasifExit() {
    edClasificacion->load(classificationNodes(edCod_Clasif->currentText()));
}

void TFrm_CastigoPorClasificacion::accept() {
    if (session::fields::checkFields(this, windowTitle()))
        QDialog::accept();
}

void Asigna_Clasificacion_Castigo(const QString& sModo, QString& sCodigo, QString& sDescripcion,
                                  double& fCastigo, double& fNodo, bool& bAcepta) {
    bAcepta = false;
    try {
        TFrm_CastigoPorClasificacion dialog;
        dialog.setWindowTitle(sModo == QStringLiteral("I") ? QStringLiteral("Ingreso de Castigos ")
                                                           : QStringLiteral("Modificacion de Castigos"));
        if (sModo != QStringLiteral("I")) {
            dialog.edCod_Clasif->setEditText(sCodigo);
            dialog.edCod_ClasifExit();
            // The node is positioned by its number, so that the description shown and the node
            // returned always belong together.
            dialog.edClasificacion->position(QString::number(fNodo, 'g', 15));
            dialog.edCastigo->setText(session::fields::numberText(fCastigo));
        }
        if (session::execModal(dialog) != QDialog::Accepted)
            return;
        sCodigo = dialog.edCod_Clasif->currentText().trimmed().toUpper();
        sDescripcion =
            dialog.edClasificacion->key().isEmpty() ? QString() : dialog.edClasificacion->currentText();
        fCastigo = session::fields::numberOf(dialog.edCastigo).value_or(0);
        fNodo = dialog.edClasificacion->key().toDouble();
        bAcepta = true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

TFrm_CastigoPorClasificacionNemotecnico::TFrm_CastigoPorClasificacionNemotecnico(QWidget* parent)
    : TFrmMatrizVersion(specialClassification(), parent) {
    addPopupEntry("Ingresa1", QStringLiteral("Ingresa"), [this] { Ingresa1Click(); });
    addPopupEntry("Modifica1", QStringLiteral("Modifica"), [this] { Modifica1Click(); });
    addPopupEntry("Elimina1", QStringLiteral("Elimina "), [this] { Elimina1Click(); });
}

void TFrm_CastigoPorClasificacionNemotecnico::rowsShown() {
    for (int r : Tbl_Filas.rows()) {
        QString description;
        DM_ComunInversiones().Busca_Descripcion_Clasificacion(
            Tbl_Filas.at(r, QStringLiteral("TIPO_CLASIFICACION")).asString(),
            Tbl_Filas.at(r, QStringLiteral("CLASIFICACION")).asFloat(), description);
        editStoredRow(Tbl_Filas, r);
        Tbl_Filas.setValue(QStringLiteral("DESCRIPCION"), description.trimmed());
        Tbl_Filas.post();
    }
    model_->reload();
}

void TFrm_CastigoPorClasificacionNemotecnico::Ingresa1Click() {
    QString code, description;
    double castigo = 0, nodo = 0;
    bool accepted = false;
    Asigna_Clasificacion_Castigo(QStringLiteral("I"), code, description, castigo, nodo, accepted);
    if (!accepted)
        return;
    Tbl_Filas.append();
    putChoice(Tbl_Filas, code, description, castigo, nodo);
    model_->reload();
    Grilla->setCurrentIndex(model_->index(model_->rowCount() - 1, 0));
}

void TFrm_CastigoPorClasificacionNemotecnico::Modifica1Click() {
    const int row = currentGridRow();
    if (row < 0)
        return;
    const int stored = model_->storedRow(row);
    QString code = Tbl_Filas.at(stored, QStringLiteral("TIPO_CLASIFICACION")).asString();
    QString description = Tbl_Filas.at(stored, QStringLiteral("DESCRIPCION")).asString();
    double castigo = Tbl_Filas.at(stored, QStringLiteral("PTJE_CASTIGO")).asFloat();
    double nodo = Tbl_Filas.at(stored, QStringLiteral("CLASIFICACION")).asFloat();
    bool accepted = false;
    Asigna_Clasificacion_Castigo(QStringLiteral("M"), code, description, castigo, nodo, accepted);
    if (!accepted)
        return;
    editStoredRow(Tbl_Filas, stored);
    putChoice(Tbl_Filas, code, description, castigo, nodo);
    model_->reload();
    Grilla->setCurrentIndex(model_->index(row, 0));
}

void TFrm_CastigoPorClasificacionNemotecnico::Elimina1Click() {
    const int row = currentGridRow();
    if (row < 0 || Tbl_Filas.at(model_->storedRow(row), QStringLiteral("TIPO_CLASIFICACION"))
                       .asString()
                       .trimmed()
                       .isEmpty()) {
        session::reg::refuse(windowTitle(), QStringLiteral("No existe Item a Eliminar "));
        return;
    }
    if (!core::ui().question(windowTitle(), QStringLiteral("¿Está seguro de borrar item?"), false))
        return;
    model_->removeRow(row);
}

}  // namespace tsa::params
