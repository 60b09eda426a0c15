#include "real_estate/pages/TFrmVigenciaBRaiz.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "real_estate/loads/TFrnCargaValoresVigentes.h"
#include "real_estate/pages/PageSupport.h"
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace real_estate {

using session::reg::fieldAmount;
using session::reg::fieldDate;
using session::reg::refuse;

TFrmVigenciaBRaiz::TFrmVigenciaBRaiz(QWidget* parent)
    : PropertyPage(QStringLiteral("Vigencia Bienes Raíces"), parent) {
    setObjectName(QStringLiteral("FrmVigenciaBRaiz"));
    edFecha_Vigencia = addDate(QStringLiteral("edFecha_Vigencia"), QStringLiteral("Fecha Vigencia :"), true);
    Ed_Costo = addNumber(QStringLiteral("Ed_Costo"), QStringLiteral("Costo Actualizado M$ :"));
    Ed_Depreciacion = addNumber(QStringLiteral("Ed_Depreciacion"), QStringLiteral("Depreciación Acumulada M$ :"));
    Ed_Valor_Contable = addNumber(QStringLiteral("Ed_Valor_Contable"), QStringLiteral("Valor Contable M$ :"));
    EdProvision = addNumber(QStringLiteral("EdProvision"), QStringLiteral("Provision M$ :"));
    ed_Iva_Credito = addNumber(QStringLiteral("ed_Iva_Credito"), QStringLiteral("Iva Credito M$:"));
    Ed_Valor_Final = addNumber(QStringLiteral("Ed_Valor_Final"), QStringLiteral("Valor Final M$:"));
    Ed_Copropietaria = addNumber(QStringLiteral("Ed_Copropietaria"), QStringLiteral("Copropietaria :"));
    Cbo_Prohibicion = addLookup(QStringLiteral("Cbo_Prohibicion"), QStringLiteral("Prohibición Gravamen :"),
                                QStringLiteral("Prohibición Gravamen"), QStringLiteral("Prohibición Gravamen"));
    for (QLineEdit* amount : {Ed_Costo, Ed_Depreciacion, Ed_Valor_Contable, EdProvision, ed_Iva_Credito, Ed_Valor_Final})
        amount->setToolTip(QStringLiteral("Segun moneda de origen"));
    connect(Ed_Valor_Contable, &QLineEdit::editingFinished, this, &TFrmVigenciaBRaiz::checkBookValue);
    connect(Ed_Valor_Final, &QLineEdit::editingFinished, this, &TFrmVigenciaBRaiz::checkFinalValue);
}

reports::FileLoadWindow* TFrmVigenciaBRaiz::createLoad() {
    auto* load = new TFrnCargaValoresVigentes(this);
    load->dFecha_Desde = ownerRecord().fechaDesde;
    return load;
}

void TFrmVigenciaBRaiz::openLookups() { session::reg::fillGeneralCodes(Cbo_Prohibicion, QStringLiteral("SIONO")); }

namespace {

// Whether every field holds a number (blank reads 0); one that does not is refused by the save.
bool allNumbers(std::initializer_list<const QLineEdit*> fields) {
    for (const QLineEdit* field : fields)
        if (!session::fields::numberOf(field)) return false;
    return true;
}

}  // namespace

void TFrmVigenciaBRaiz::checkBookValue() {
    if (!allNumbers({Ed_Valor_Contable, Ed_Costo, Ed_Depreciacion})) return;
    // Amounts are kept to two decimals: 1000.30 - 200.10 is 800.20 although doubles disagree.
    if (DM_Comun().Redondeo(2, fieldAmount(Ed_Valor_Contable)) !=
        DM_Comun().Redondeo(2, fieldAmount(Ed_Costo) - fieldAmount(Ed_Depreciacion)))
        refuse(QStringLiteral("Vigencia Bienes Raíces"), QStringLiteral("! Valor Contable Incorrecto !"), Ed_Costo);
}

void TFrmVigenciaBRaiz::checkFinalValue() {
    if (!allNumbers({Ed_Valor_Final, Ed_Valor_Contable, EdProvision, ed_Iva_Credito})) return;
    if (fieldAmount(Ed_Valor_Final) !=
        fieldAmount(Ed_Valor_Contable) - fieldAmount(EdProvision) + fieldAmount(ed_Iva_Credito))
        core::ui().warning(QStringLiteral("Vigencia Bienes Raíces"),
                           QStringLiteral("! Valor Final podría estar incorrecto, verifique tasaciones !"));
}

bool TFrmVigenciaBRaiz::checkSave() {
    if (fieldDate(edFecha_Vigencia) == core::kNullDate)
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Fecha de Vigencia"), edFecha_Vigencia);
    if (Cbo_Prohibicion->currentText().trimmed().isEmpty())
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Prohibición"), Cbo_Prohibicion);
    return true;
}

session::reg::Condition TFrmVigenciaBRaiz::keyCondition() const {
    session::reg::Condition key = periodCondition(ownerRecord());
    key.equalsDay(QStringLiteral("Fecha_Vigencia"), fieldDate(edFecha_Vigencia));
    return key;
}

void TFrmVigenciaBRaiz::insert(core::Database& db) {
    core::Query q = db.query();
    q.prepare(QStringLiteral(
        "INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Vigencia, Costo_Actualizado, Depreciacion_Acumu,"
        " Valor_Contable, Provision, Valor_Final, Copropietaria, Prohibicion_Gravamen, Fecha_Desde, Iva_Credito)"
        " VALUES (:c, :r, :v, :costo, :dep, :contable, :prov, :final, :copro, :prohib, :desde, :iva)"));
    q.bind(QStringLiteral(":c"), ownerRecord().cartera);
    q.bind(QStringLiteral(":r"), ownerRecord().rol);
    q.bindDate(QStringLiteral(":v"), fieldDate(edFecha_Vigencia));
    q.bind(QStringLiteral(":costo"), fieldAmount(Ed_Costo));
    q.bind(QStringLiteral(":dep"), fieldAmount(Ed_Depreciacion));
    q.bind(QStringLiteral(":contable"), fieldAmount(Ed_Valor_Contable));
    q.bind(QStringLiteral(":prov"), fieldAmount(EdProvision));
    q.bind(QStringLiteral(":final"), fieldAmount(Ed_Valor_Final));
    q.bind(QStringLiteral(":copro"), fieldAmount(Ed_Copropietaria));
    q.bind(QStringLiteral(":prohib"), Cbo_Prohibicion->currentText().trimmed());
    q.bindDate(QStringLiteral(":desde"), ownerRecord().fechaDesde);
    q.bind(QStringLiteral(":iva"), fieldAmount(ed_Iva_Credito));
    q.exec();
}

QString TFrmVigenciaBRaiz::searchColumns() const {
    return QStringLiteral(
        "Fecha_Vigencia AS \"Fecha Vigencia\", Costo_Actualizado AS \"Costo Actualizado\","
        " Depreciacion_Acumu AS \"Depreciación Acum\", Valor_Contable AS \"Valor Contable\", Provision, Iva_Credito,"
        " Valor_Final, Copropietaria, Prohibicion_Gravamen");
}

session::reg::Condition TFrmVigenciaBRaiz::searchCondition() const { return periodCondition(ownerRecord()); }

void TFrmVigenciaBRaiz::fillFound(const QVariantList& row) {
    edFecha_Vigencia->setText(shownDate(row.value(0)));
    QLineEdit* amounts[] = {Ed_Costo, Ed_Depreciacion, Ed_Valor_Contable, EdProvision, ed_Iva_Credito, Ed_Valor_Final,
                            Ed_Copropietaria};
    for (int i = 0; i < 7; ++i) showAmount(amounts[i], row.value(i + 1).toDouble());
    Cbo_Prohibicion->setEditText(row.value(8).toString().trimmed());
}

}  // namespace real_estate
