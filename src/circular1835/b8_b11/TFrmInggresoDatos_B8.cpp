#include "circular1835/b8_b11/TFrmInggresoDatos_B8.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

using session::reg::refuse;

TFrmInggresoDatos_B8::TFrmInggresoDatos_B8(std::function<bool(const QString&)> enGrilla, QWidget* parent)
    : RegisterEntryDialog("FrmInggresoDatos_B8", QStringLiteral("Mantenedor Datos Archivo B8"), parent),
      enGrilla_(std::move(enGrilla)) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    Ed_Inversion =
        session::reg::lookupField(this, QStringLiteral("Ed_Inversion"), QStringLiteral("Tipo Inversión"),
                                  QStringLiteral("Tipo Inversión"));
    form->addRow(QStringLiteral("Tipo Inversión"), Ed_Inversion);
    const auto amount = [&](QLineEdit*& field, const char* name, const QString& label) {
        field = session::fields::numberField(this, QString::fromLatin1(name), label);
        form->addRow(label, field);
    };
    amount(Ed_ValorFinal, "Ed_ValorFinal", QStringLiteral("Valor Final M$"));
    amount(Ed_RTPR, "Ed_RTPR", QStringLiteral("Inversiones Representativas M$"));
    amount(Ed_NO_RTPR, "Ed_NO_RTPR", QStringLiteral("Inversiones NO Representativas M$"));
    amount(ed_Valor_Costo_Amortizado, "ed_Valor_Costo_Amortizado", QStringLiteral("Costo Amortizados M$"));
    amount(ed_Valor_Razonable, "ed_Valor_Razonable", QStringLiteral("Valor Razonable M$"));
    amount(ed_Valor_EEFF, "ed_Valor_EEFF", QStringLiteral("Valor Efectivo Equivalente M$"));
    amount(ed_Valor_CUI, "ed_Valor_CUI", QStringLiteral("Valor CUI M$"));
    amount(ed_Valor_OTRCLA, "ed_Valor_OTRCLA", QStringLiteral("Valor Otras Clasificaciones M$"));
    amount(ed_Valor_Filial, "ed_Valor_Filial", QStringLiteral("Valor Filial M$"));
    amount(ed_Valor_Coligada, "ed_Valor_Coligada", QStringLiteral("Valor Coligada M$"));
    ed_Ingreso_Manual = new QLineEdit(this);
    ed_Ingreso_Manual->setObjectName(QStringLiteral("ed_Ingreso_Manual"));
    ed_Ingreso_Manual->setVisible(false);
    // The boxes show and take the grid's columns.
    const std::pair<const char*, QWidget*> bound[] = {
        {"TIPO_INVERSION", Ed_Inversion},
        {"VALOR_FINAL", Ed_ValorFinal},
        {"VALOR_RTPR", Ed_RTPR},
        {"VALOR_NO_RTPR", Ed_NO_RTPR},
        {"VALOR_COSTO_AMORTIZADO", ed_Valor_Costo_Amortizado},
        {"VALOR_RAZONABLE", ed_Valor_Razonable},
        {"VALOR_EEFF", ed_Valor_EEFF},
        {"VALOR_CUI", ed_Valor_CUI},
        {"VALOR_OTRCLA", ed_Valor_OTRCLA},
        {"VALOR_FILIAL", ed_Valor_Filial},
        {"VALOR_COLIGADA", ed_Valor_Coligada},
        {"INGRESO_MANUAL", ed_Ingreso_Manual},
    };
    for (const auto& [column, control] : bound)
        campos_.add(QString::fromLatin1(column), control);
    addButtons(layout);
}

void TFrmInggresoDatos_B8::openLists() {
    session::reg::fillGeneralCodes(Ed_Inversion, QStringLiteral("TIPINV1835"));
}

bool TFrmInggresoDatos_B8::checks() {
    const QString title = windowTitle();
    if (!session::fields::checkFields(this, title))
        return false;
    const QString codigo = Ed_Inversion->currentText().trimmed().toUpper();
    if (codigo.isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Tipo Inversión"), Ed_Inversion);
    if (session::fields::numberOf(Ed_ValorFinal).value_or(0) == 0)
        return refuse(title, QStringLiteral(" Debe Ingresar Valor Final"), Ed_ValorFinal);
    if (Ed_Inversion->isEnabled() && enGrilla_ && enGrilla_(codigo))
        return refuse(title, QStringLiteral(" Tipo Inversión ") + codigo + QStringLiteral(" Ya Ingresado"),
                      Ed_Inversion);
    return true;
}

}  // namespace circular1835
