#include "real_estate/pages/TFrmDesarrolloAvance.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/db/Database.h"
#include "real_estate/loads/TFrmCargaDAvance.h"
#include "real_estate/pages/PageSupport.h"
#include "session/DM_Variables_Menu.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace real_estate {

using session::reg::fieldDate;
using session::reg::refuse;

TFrmDesarrolloAvance::TFrmDesarrolloAvance(QWidget* parent)
    : PropertyPage(QStringLiteral("Desarrollo Avance Bienes Raices"), parent) {
    setObjectName(QStringLiteral("FrmDesarrolloAvance"));
    Ed_Comuna = addShown(QStringLiteral("Ed_Comuna"), QStringLiteral("Comuna:"));
    Lbl_Desc_Comuna = addShown(QStringLiteral("Lbl_Desc_Comuna"), QString());
    Ed_Fecha_Desde_DA = addDate(QStringLiteral("Ed_Fecha_Desde_DA"), QStringLiteral("Fecha Desde "), true);
    Ed_Fecha_Hasta_DA = addDate(QStringLiteral("Ed_Fecha_Hasta_DA"), QStringLiteral("Fecha Hasta"));
    Ed_Desarrollo_Avance = addLookup(QStringLiteral("Ed_Desarrollo_Avance"), QStringLiteral("Desarrollo Avance"),
                                     QStringLiteral("Desarrollo Avance"), QStringLiteral("Desarrollo Avance"));
    Ed_Desarrollo_Avance->lineEdit()->setMaxLength(5);
    BTN_Excel1->setToolTip(QStringLiteral("Planilla Desarrollo Avance Bienes Raices"));
}

void TFrmDesarrolloAvance::setCommune(const QString& code, const QString& description) {
    comuna_ = code.trimmed();
    Ed_Comuna->setText(comuna_);
    Lbl_Desc_Comuna->setText(description);
}

void TFrmDesarrolloAvance::openLookups() {
    session::reg::fillGeneralCodes(Ed_Desarrollo_Avance, QStringLiteral("DESAVANCE"));
}

bool TFrmDesarrolloAvance::checkSave() {
    const TDateTime desde = fieldDate(Ed_Fecha_Desde_DA);
    if (desde == core::kNullDate) return false;
    const TDateTime hasta = fieldDate(Ed_Fecha_Hasta_DA);
    if (hasta != core::kNullDate && hasta < desde)
        return refuse(checkTitle(), QStringLiteral("Fecha Hasta es menor a Fecha Desde "));
    if (Ed_Desarrollo_Avance->currentText().trimmed().isEmpty())
        return refuse(checkTitle(), QStringLiteral("! Codigo Desarrollo de Avance esta Incorrecto !"));
    return true;
}

bool TFrmDesarrolloAvance::checkDelete() {
    // Without a ROL or a portfolio there is nothing of this page to delete; nothing is said.
    return !ownerRecord().rol.isEmpty() && !ownerRecord().cartera.isEmpty();
}

Condition TFrmDesarrolloAvance::keyCondition() const {
    Condition key;
    key.equals(QStringLiteral("Empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    key.equals(QStringLiteral("Cartera"), ownerRecord().cartera)
        .equals(QStringLiteral("Rol"), ownerRecord().rol)
        .equalsDay(QStringLiteral("Fecha_Desde_Master"), ownerRecord().fechaDesde)
        .equalsDay(QStringLiteral("Fecha_Desde"), fieldDate(Ed_Fecha_Desde_DA));
    return key;
}

Condition TFrmDesarrolloAvance::deleteCondition() const {
    Condition key = keyCondition();
    key.equals(QStringLiteral("Comuna"), comuna_);
    key.equals(QStringLiteral("Desarrollo_Avance"), Ed_Desarrollo_Avance->currentText().trimmed());
    return key;
}

Condition TFrmDesarrolloAvance::exportScope() const {
    Condition scope;
    scope.equals(QStringLiteral("Empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    return scope;
}

void TFrmDesarrolloAvance::insert(core::Database& db) {
    const TDateTime hasta = fieldDate(Ed_Fecha_Hasta_DA);
    core::Query q = db.query();
    // An open stage leaves its end out of the row.
    q.prepare(QStringLiteral("INSERT INTO YQ_SUP_BRAIZ_DAVANCE (Empresa, Cartera, Rol, Fecha_Desde_Master, Comuna,"
                             " Fecha_Desde%1, Desarrollo_Avance) VALUES (:e, :c, :r, :m, :co, :d%2, :a)")
                  .arg(hasta == core::kNullDate ? QString() : QStringLiteral(", Fecha_Hasta"),
                       hasta == core::kNullDate ? QString() : QStringLiteral(", :h")));
    q.bind(QStringLiteral(":e"), DM_Variables_Menu().sEmpresa_Usuario);
    q.bind(QStringLiteral(":c"), ownerRecord().cartera);
    q.bind(QStringLiteral(":r"), ownerRecord().rol);
    q.bindDate(QStringLiteral(":m"), ownerRecord().fechaDesde);
    q.bind(QStringLiteral(":co"), comuna_);
    q.bindDate(QStringLiteral(":d"), fieldDate(Ed_Fecha_Desde_DA));
    if (hasta != core::kNullDate) q.bindDate(QStringLiteral(":h"), hasta);
    q.bind(QStringLiteral(":a"), Ed_Desarrollo_Avance->currentText().trimmed());
    q.exec();
}

QString TFrmDesarrolloAvance::searchColumns() const {
    return QStringLiteral("Fecha_Desde AS \"Fecha Desde\", Desarrollo_Avance AS \"Desarrollo Avance\","
                          " Fecha_Hasta AS \"Fecha Hasta\"");
}

Condition TFrmDesarrolloAvance::searchCondition() const {
    // Every company's and portfolio's rows of the property period and commune.
    Condition condition;
    condition.equals(QStringLiteral("Rol"), ownerRecord().rol)
        .equalsDay(QStringLiteral("Fecha_Desde_Master"), ownerRecord().fechaDesde)
        .equals(QStringLiteral("Comuna"), comuna_);
    return condition;
}

void TFrmDesarrolloAvance::fillFound(const QVariantList& row) {
    Ed_Fecha_Desde_DA->setText(shownDate(row.value(0)));
    Ed_Desarrollo_Avance->setEditText(row.value(1).toString().trimmed());
    Ed_Fecha_Hasta_DA->setText(shownDate(row.value(2)));
}

reports::FileLoadWindow* TFrmDesarrolloAvance::createLoad() { return new TFrmCargaDAvance(this); }

}  // namespace real_estate
