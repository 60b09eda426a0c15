#include "real_estate/pages/TFrmContratoBRaiz.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "real_estate/loads/TFrmCargaContratoArriendo_CSV.h"
#include "real_estate/pages/PageSupport.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/tools/ValRut.h"

namespace real_estate {

using session::reg::fieldAmount;
using session::reg::fieldDate;
using session::reg::refuse;

TFrmContratoBRaiz::TFrmContratoBRaiz(QWidget* parent) : PropertyPage(QStringLiteral("Vigencia Contrato"), parent) {
    setObjectName(QStringLiteral("FrmContratoBRaiz"));
    Ed_Unidad = addField(QStringLiteral("Ed_Unidad"), QStringLiteral(" Unidad :"), true);
    Ed_Unidad->setMaxLength(30);
    edFecha_Desde_Con = addDate(QStringLiteral("edFecha_Desde_Con"), QStringLiteral("Fecha Desde Contrato:"), true);
    edFecha_Hasta_Con = addDate(QStringLiteral("edFecha_Hasta_Con"), QStringLiteral("Fecha Hasta Contrato:"));
    Ed_Monto_Arriendo = addNumber(QStringLiteral("Ed_Monto_Arriendo"), QStringLiteral("Monto :"));
    ed_Moneda = addLookup(QStringLiteral("ed_Moneda"), QStringLiteral("Moneda :"), QStringLiteral("Moneda"),
                          QStringLiteral("Monedas"));
    Ed_Nombre_Arrendador_Deudor =
        addField(QStringLiteral("Ed_Nombre_Arrendador_Deudor"), QStringLiteral("Nombre  Arrendatario o Deudor:"));
    Ed_Nombre_Arrendador_Deudor->setMaxLength(60);
    Ed_Rut_Arrendador_Deudor =
        addField(QStringLiteral("Ed_Rut_Arrendador_Deudor"), QStringLiteral("Rut  Arrendatario o Deudor:"));
    Ed_Rut_Arrendador_Deudor->setMaxLength(20);
    Ed_Rut_Arrendador_Deudor->setPlaceholderText(QStringLiteral("Ej.: 9999999-9"));
    Ed_Tipo_Contrato = addLookup(QStringLiteral("Ed_Tipo_Contrato"), QStringLiteral("Tipo de Contrato:"),
                                 QStringLiteral("Tipo de Contrato"), QStringLiteral("Tipo de Contrato"));
    Ed_Actividad_Economica =
        addLookup(QStringLiteral("Ed_Actividad_Economica"), QStringLiteral("Codigo Actividad Economica:"));
    Ed_Relacion = addLookup(QStringLiteral("Ed_Relacion"), QStringLiteral("Relacion:"));
    Ed_Tipo_Contrato->lineEdit()->setMaxLength(2);
    Ed_Actividad_Economica->lineEdit()->setMaxLength(10);
    Ed_Relacion->lineEdit()->setMaxLength(2);
}

void TFrmContratoBRaiz::setPurchase(const QString& folio, const QString& item) {
    folio_ = folio.trimmed();
    item_ = item.trimmed();
}

void TFrmContratoBRaiz::proposeNew() {
    if (folio_.isEmpty()) return;
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral(
            "SELECT n.Fecha_Vencimiento FROM YQ_TRA_OMD_DET_RF d JOIN YQ_FIN_NEM_RFIJA n"
            " ON n.Codigo_Nemotecnico = d.Nemotecnico WHERE d.Folio_Interno = :folio AND d.Item_Omd = :item"
            " AND d.Transaccion = 'C' AND d.Empresa = :empresa ORDER BY n.Fecha_Vig DESC"));
        q.bind(QStringLiteral(":folio"), folio_);
        q.bind(QStringLiteral(":item"), item_.toDouble());
        q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
        q.exec();
        if (!q.next()) return;
        const TDateTime vencimiento = q.asDate(0);
        if (vencimiento != core::kNullDate) edFecha_Hasta_Con->setText(session::reg::dateText(vencimiento));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmContratoBRaiz::openLookups() {
    session::reg::fillLookup(ed_Moneda, QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS"
                                                       " WHERE Tipo_Moneda IN ('M', 'I') ORDER BY Cod_Moneda"));
    session::reg::fillGeneralCodes(Ed_Tipo_Contrato, QStringLiteral("TIPCONB13"));
    session::reg::fillGeneralCodes(Ed_Actividad_Economica, QStringLiteral("ACT-ECONOM"));
    session::reg::fillGeneralCodes(Ed_Relacion, QStringLiteral("RELACBZ"));
}

bool TFrmContratoBRaiz::checkSave() {
    const TDateTime desde = fieldDate(edFecha_Desde_Con);
    const TDateTime hasta = fieldDate(edFecha_Hasta_Con);
    if (desde == core::kNullDate) return false;
    if (hasta == core::kNullDate)
        return refuse(windowTitle(), QStringLiteral("No se ha ingresado Fecha Hasta Contrato correcta "));
    if (desde > hasta)
        return refuse(windowTitle(), QStringLiteral(" Fecha desde no puede ser mayor a fecha hasta"), edFecha_Desde_Con);
    if (desde < ownerRecord().fechaDesde)
        return refuse(windowTitle(), QStringLiteral(" Fecha desde del Contrato no puede ser Menor a fecha desde del Rol"),
                      edFecha_Desde_Con);
    if (Ed_Nombre_Arrendador_Deudor->text().trimmed().isEmpty())
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Nombre de Arrendador o Deudor"),
                      Ed_Nombre_Arrendador_Deudor);
    if (Ed_Rut_Arrendador_Deudor->text().trimmed().isEmpty())
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Rut de Arrendador o Deudor"), Ed_Rut_Arrendador_Deudor);
    TValRut rut;
    rut.DCaption = Ed_Rut_Arrendador_Deudor->text();
    if (!rut.Execute())
        return refuse(windowTitle(), QStringLiteral(" Rut ingreso es Erroneo"), Ed_Rut_Arrendador_Deudor);
    return true;
}

session::reg::Condition TFrmContratoBRaiz::keyCondition() const {
    session::reg::Condition key = periodCondition(ownerRecord());
    key.equalsDay(QStringLiteral("Fecha_Desde_Con"), fieldDate(edFecha_Desde_Con));
    // A contract entered without a unit stands for every unit of that start.
    if (!Ed_Unidad->text().trimmed().isEmpty()) key.equals(QStringLiteral("Unidad"), Ed_Unidad->text().trimmed());
    return key;
}

void TFrmContratoBRaiz::insert(core::Database& db) {
    core::Query q = db.query();
    q.prepare(QStringLiteral(
        "INSERT INTO YQ_SUP_BRAIZ_CONTRATO (Cartera, Rol, Fecha_Desde, Fecha_Desde_Con, Fecha_Hasta_Con, Monto_Contrato,"
        " Moneda, Nombre_Arrendatario_Deudor, Rut_Arrendatario_Deudor, Unidad, Tipo_Contrato,"
        " Codigo_Actividad_Economica, Relacion)"
        " VALUES (:c, :r, :d, :dc, :hc, :monto, :moneda, :nombre, :rut, :unidad, :tipo, :actividad, :relacion)"));
    q.bind(QStringLiteral(":c"), ownerRecord().cartera);
    q.bind(QStringLiteral(":r"), ownerRecord().rol);
    q.bindDate(QStringLiteral(":d"), ownerRecord().fechaDesde);
    q.bindDate(QStringLiteral(":dc"), fieldDate(edFecha_Desde_Con));
    q.bindDate(QStringLiteral(":hc"), fieldDate(edFecha_Hasta_Con));
    q.bind(QStringLiteral(":monto"), fieldAmount(Ed_Monto_Arriendo));
    q.bind(QStringLiteral(":moneda"), ed_Moneda->currentText().trimmed());
    q.bind(QStringLiteral(":nombre"), Ed_Nombre_Arrendador_Deudor->text().trimmed().toUpper());
    // Texts are cut to their columns, where SQL Server and Oracle would refuse the insert.
    q.bind(QStringLiteral(":rut"), Ed_Rut_Arrendador_Deudor->text().left(20).trimmed());
    q.bind(QStringLiteral(":unidad"), Ed_Unidad->text().left(30).trimmed());
    q.bind(QStringLiteral(":tipo"), Ed_Tipo_Contrato->currentText().left(2).trimmed());
    q.bind(QStringLiteral(":actividad"), Ed_Actividad_Economica->currentText().left(10).trimmed());
    q.bind(QStringLiteral(":relacion"), Ed_Relacion->currentText().left(2).trimmed());
    q.exec();
}

QString TFrmContratoBRaiz::searchColumns() const {
    return QStringLiteral("Fecha_Desde_Con AS \"Fecha Desde\", Fecha_Hasta_Con, Unidad, Monto_Contrato AS \"Monto Contrato\","
                          " Moneda, Nombre_Arrendatario_Deudor AS Nombre_arrendador, Rut_Arrendatario_Deudor,"
                          " Tipo_Contrato, Codigo_Actividad_Economica, Relacion");
}

QStringList TFrmContratoBRaiz::searchDateColumns() const {
    return {QStringLiteral("Fecha Desde"), QStringLiteral("Fecha_Hasta_Con")};
}

session::reg::Condition TFrmContratoBRaiz::searchCondition() const { return periodCondition(ownerRecord()); }

void TFrmContratoBRaiz::fillFound(const QVariantList& row) {
    edFecha_Desde_Con->setText(shownDate(row.value(0)));
    edFecha_Hasta_Con->setText(shownDate(row.value(1)));
    Ed_Unidad->setText(row.value(2).toString().trimmed());
    showAmount(Ed_Monto_Arriendo, row.value(3).toDouble());
    ed_Moneda->setEditText(row.value(4).toString().trimmed());
    Ed_Nombre_Arrendador_Deudor->setText(row.value(5).toString().trimmed());
    Ed_Rut_Arrendador_Deudor->setText(row.value(6).toString().trimmed());
    Ed_Tipo_Contrato->setEditText(row.value(7).toString().trimmed());
    Ed_Actividad_Economica->setEditText(row.value(8).toString().trimmed());
    Ed_Relacion->setEditText(row.value(9).toString().trimmed());
}

reports::FileLoadWindow* TFrmContratoBRaiz::createLoad() {
    auto* load = new TFrmCargaContratoArriendo_CSV(this);
    load->dFecha_Desde_Master = ownerRecord().fechaDesde;
    return load;
}

}  // namespace real_estate
