#include "real_estate/pages/TFrmReprogramacionBRaiz.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/db/Database.h"
#include "real_estate/loads/TFrmcargareprogramacionBRaiz.h"
#include "real_estate/pages/PageSupport.h"
#include "session/register/FieldRow.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace real_estate {

using session::reg::fieldAmount;
using session::reg::fieldDate;
using session::reg::refuse;

TFrmReprogramacionBRaiz::TFrmReprogramacionBRaiz(QWidget* parent)
    : PropertyPage(QStringLiteral("Reprogramacion Bienes Raices"), parent) {
    setObjectName(QStringLiteral("FrmReprogramacionBRaiz"));
    session::reg::showFieldRow(Ed_Cartera, false);
    Ed_Unidad = addField(QStringLiteral("Ed_Unidad"), QStringLiteral("Unidad"), true);
    Ed_Unidad->setMaxLength(30);
    session::reg::keepUpperCase(Ed_Unidad);
    Ed_fecha_Pago = addDate(QStringLiteral("Ed_fecha_Pago"), QStringLiteral("Fecha Reprogramacion"), true);
    Ed_fecha_Pago->setToolTip(QStringLiteral("Ultimo día del mes"));
    // A kind typed that is not listed is kept as typed.
    Cbo_caracteristica =
        addLookup(QStringLiteral("Cbo_caracteristica"), QStringLiteral("Caracteristicas de Reprogramacion"));
    Cbo_caracteristica->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(Cbo_caracteristica->lineEdit());
    Ed_monto_Total = addNumber(QStringLiteral("Ed_monto_Total"), QStringLiteral("Monto Total de Reprogramacion M$"));
    BTN_Excel1->setToolTip(QStringLiteral("Planilla Reprogramacion Bines Raices"));
    connect(Ed_fecha_Pago, &QLineEdit::editingFinished, this, [this] { toMonthEnd(Ed_fecha_Pago); });
}

QWidget* TFrmReprogramacionBRaiz::firstChangeField() const { return Cbo_caracteristica; }

void TFrmReprogramacionBRaiz::openLookups() { session::reg::fillGeneralCodes(Cbo_caracteristica, QStringLiteral("TIPCAARR")); }

bool TFrmReprogramacionBRaiz::checkSave() {
    if (fieldDate(Ed_fecha_Pago) == core::kNullDate)
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Fecha de Pago"), Ed_fecha_Pago);
    if (Cbo_caracteristica->currentText().trimmed().isEmpty())
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Caracteristica"), Cbo_caracteristica);
    if (fieldAmount(Ed_monto_Total) == 0)
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Monto Reprogramacion"), Ed_monto_Total);
    return true;
}

bool TFrmReprogramacionBRaiz::checkDelete() {
    if (ownerRecord().rol.isEmpty())
        return refuse(QStringLiteral("Reprogramacion Bienes Raíces"), QStringLiteral("! Rol Incorrecto !"));
    return true;
}

Condition TFrmReprogramacionBRaiz::keyCondition() const {
    Condition key = periodCondition(ownerRecord(), QStringLiteral("FECHA_DESDE"), false);
    key.equalsDay(QStringLiteral("FECHA_PAGO"), fieldDate(Ed_fecha_Pago));
    // A month entered without a unit stands for every unit of that month.
    if (!Ed_Unidad->text().trimmed().isEmpty()) key.equals(QStringLiteral("UNIDAD"), Ed_Unidad->text().trimmed());
    return key;
}

void TFrmReprogramacionBRaiz::insert(core::Database& db) {
    core::Query q = db.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_SUP_BRAIZ_REPROGRAMACION (ROL, FECHA_DESDE, UNIDAD, FECHA_PAGO,"
                             " CARACTE_REPROGRAMACION, MONTO_TOTAL_REPROGRA) VALUES (:r, :d, :u, :p, :c, :m)"));
    q.bind(QStringLiteral(":r"), ownerRecord().rol);
    q.bindDate(QStringLiteral(":d"), ownerRecord().fechaDesde);
    q.bind(QStringLiteral(":u"), Ed_Unidad->text().trimmed());
    q.bindDate(QStringLiteral(":p"), fieldDate(Ed_fecha_Pago));
    q.bind(QStringLiteral(":c"), Cbo_caracteristica->currentText().trimmed());
    q.bind(QStringLiteral(":m"), fieldAmount(Ed_monto_Total));
    q.exec();
}

QString TFrmReprogramacionBRaiz::searchColumns() const {
    return QStringLiteral("UNIDAD AS Unidad, FECHA_PAGO AS \"Fecha Pago\", CARACTE_REPROGRAMACION AS Caracteristica,"
                          " MONTO_TOTAL_REPROGRA AS \"Monto Total\"");
}

Condition TFrmReprogramacionBRaiz::searchCondition() const {
    return periodCondition(ownerRecord(), QStringLiteral("FECHA_DESDE"), false);
}

void TFrmReprogramacionBRaiz::fillFound(const QVariantList& row) {
    Ed_Unidad->setText(row.value(0).toString().trimmed());
    Ed_fecha_Pago->setText(shownDate(row.value(1)));
    Cbo_caracteristica->setEditText(row.value(2).toString().trimmed());
    showAmount(Ed_monto_Total, row.value(3).toDouble());
}

reports::FileLoadWindow* TFrmReprogramacionBRaiz::createLoad() {
    auto* load = new TFrmcargareprogramacionBRaiz(this);
    load->sCartera_Registro = ownerRecord().cartera;
    return load;
}

void TFrmReprogramacionBRaiz::afterCancel() { Ed_monto_Total->setText(QStringLiteral("0")); }

}  // namespace real_estate
