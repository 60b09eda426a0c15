#include "cnsf/registers/TFrmNemotecnico_Porc_Calce.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/register/RegisterChecks.h"

namespace cnsf {

namespace {

RegisterWindow matchingPercentages() {
    RegisterWindow w;
    w.objectName = QStringLiteral("FrmNemotecnico_Porc_Calce");
    w.caption = QStringLiteral("Porcentaje para Calce");
    w.rightsProgram = QStringLiteral("XJV_CO_22_05");
    w.table = {QStringLiteral("YQ_MEXICO_NEMOTECNICO_PCALCE"),
               {QStringLiteral("NEMOTECNICO")},
               QStringLiteral("PORCEN_CALCE")};
    w.searchColumns = {{QStringLiteral("Nemotecnico")},
                       {QStringLiteral("Fecha Vigencia"), true},
                       {QStringLiteral("Porcentaje Calce")}};
    return w;
}

}  // namespace

TFrmNemotecnico_Porc_Calce::TFrmNemotecnico_Porc_Calce(QWidget* parent)
    : DatedValueRegister(matchingPercentages(), parent) {
    edNemotecnico = new QLineEdit(this);
    edNemotecnico->setObjectName(QStringLiteral("edNemotecnico"));
    edNemotecnico->setMaxLength(10);
    session::reg::keepUpperCase(edNemotecnico);
    BTN_Ayuda_Nemotecnico = new QPushButton(QStringLiteral("..."), this);
    BTN_Ayuda_Nemotecnico->setObjectName(QStringLiteral("BTN_Ayuda_Nemotecnico"));
    edPorcen_Calce = session::fields::numberField(this, QStringLiteral("edPorcen_Calce"),
                                                  QStringLiteral("Porcentaje Para Calce"));
    addRow(QStringLiteral("Nemotecnico  :"), edNemotecnico, BTN_Ayuda_Nemotecnico);
    addRow(QStringLiteral("Fecha Desde  :"), fecha_desde, BTN_Busca_Tipo_Emisor);
    addRow(QStringLiteral("Porcentaje Para Calce :"), edPorcen_Calce);
    addRow(QStringLiteral("Fecha Hasta :"), fecha_hasta);
    connect(BTN_Ayuda_Nemotecnico, &QPushButton::clicked, this,
            &TFrmNemotecnico_Porc_Calce::BTN_Ayuda_NemotecnicoClick);
    FormCreate();
}

QList<QWidget*> TFrmNemotecnico_Porc_Calce::keyFields() const {
    return {edNemotecnico, BTN_Ayuda_Nemotecnico};
}

QWidget* TFrmNemotecnico_Porc_Calce::valueField() const {
    return edPorcen_Calce;
}

void TFrmNemotecnico_Porc_Calce::clearOwnFields() {
    edNemotecnico->clear();
    edPorcen_Calce->setText(session::fields::numberText(0, 2));
}

bool TFrmNemotecnico_Porc_Calce::valida_Datos() {
    if (edNemotecnico->text().trimmed().isEmpty())
        return refuse(QStringLiteral("¡Debe ingresar Código Nemotecnico.!"));
    if (session::fields::isBlank(fecha_desde))
        return refuse(QStringLiteral("¡Debe ingresar Fecha Desde.!"));
    // A text that is no number is refused as such, never read as 0.
    if (!session::fields::checkField(edPorcen_Calce, windowTitle()))
        return false;
    if (session::fields::numberOf(edPorcen_Calce).value_or(0) == 0)
        return refuse(QStringLiteral("¡Debe ingresar Porcentaje Calce.!"));
    return true;
}

DatedValue TFrmNemotecnico_Porc_Calce::rowOnScreen() const {
    DatedValue row;
    row.keys = {edNemotecnico->text().trimmed()};
    row.desde = session::fields::dateOf(fecha_desde).value_or(core::kNullDate);
    row.value = session::fields::numberOf(edPorcen_Calce).value_or(0);
    row.hasta = session::fields::dateOf(fecha_hasta).value_or(core::kNullDate);
    return row;
}

void TFrmNemotecnico_Porc_Calce::showOwnFields(const DatedValue& row) {
    edNemotecnico->setText(row.keys.value(0));
    edPorcen_Calce->setText(session::fields::numberText(row.value.toDouble(), 2));
}

QVariant TFrmNemotecnico_Porc_Calce::searchValue(const DatedValue& row) const {
    return QLocale(session::fields::numberLocale()).toString(row.value.toDouble(), 'f', 2);
}

void TFrmNemotecnico_Porc_Calce::BTN_Ayuda_NemotecnicoClick() {
    QString nemotecnico = edNemotecnico->text().trimmed();
    if (DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(nemotecnico, QString()))
        edNemotecnico->setText(nemotecnico);
}

}  // namespace cnsf
