#include "circular1835/b5/TFrmIngFilial_B5.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "circular1835/b5/B5EntryFields.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::b5 {

using session::reg::refuse;

namespace {

const QString kLegalPersons = QStringLiteral(
    "SELECT CODIGO_IDENTIDAD FROM YQ_SYS_IDENTIDAD WHERE JURIDICO_NATURAL = 'J' ORDER BY CODIGO_IDENTIDAD");

}  // namespace

TFrmIngFilial_B5::TFrmIngFilial_B5(TDateTime fechaCierre, const QStringList& taken, QWidget* parent)
    : B5EntryDialog("FrmIngFilial_B5", QStringLiteral("Mantenedor Filiales Extranjeras Archivo B5"), parent),
      fecha_(fechaCierre),
      taken_(taken) {
    using session::fields::dateField;
    using session::fields::numberField;
    Ed_Filial = checkedList(this, "Ed_Filial", QStringLiteral("Filial"));
    Ed_Nombre_Filial = textField(this, "Ed_Nombre_Filial", 40, true);
    Ed_Tipo_Instrumento = checkedList(this, "Ed_Tipo_Instrumento", QStringLiteral("Instrumento"));
    Ed_Pais = textField(this, "Ed_Pais", 10, true);
    Lb_Pais = new QLabel(QStringLiteral("..."), this);
    Lb_Pais->setObjectName(QStringLiteral("Lb_Pais"));
    Ed_Fecha_Compra = dateField(this, QStringLiteral("Ed_Fecha_Compra"), QStringLiteral("Fecha Compra"));
    Ed_Participacion =
        numberField(this, QStringLiteral("Ed_Participacion"), QStringLiteral("Participación Porcentual"));
    Ed_Fecha_Estados =
        dateField(this, QStringLiteral("Ed_Fecha_Estados"), QStringLiteral("Fecha Estados Financieros"));
    Ed_Valor_Mercado =
        numberField(this, QStringLiteral("Ed_Valor_Mercado"), QStringLiteral("Valor Mercado M$"));
    Ed_Valor_Inversion = numberField(this, QStringLiteral("Ed_Valor_Inversion"),
                                     QStringLiteral("Mayor o Menor Valor Inversiones M$"));
    Ed_Valor_Final = numberField(this, QStringLiteral("Ed_Valor_Final"), QStringLiteral("Valor Final en M$"));
    ed_TSA = checkedList(this, "ed_TSA", QStringLiteral("TSA"));
    Ed_Patrimonio_Filial =
        numberField(this, QStringLiteral("Ed_Patrimonio_Filial"), QStringLiteral("Patrimonio Filial M$"));
    Ed_Resultado_Filial = numberField(this, QStringLiteral("Ed_Resultado_Filial"),
                                      QStringLiteral("Resultado Sociedad Filial M$"));
    Ed_Clasif_Riesgo_Pais =
        checkedList(this, "Ed_Clasif_Riesgo_Pais", QStringLiteral("Clasificación de Riesgo País"), true,
                    QStringLiteral("Clasificación de Riesgo Paíso"));
    Ed_Regulador = checkedList(this, "Ed_Regulador", QStringLiteral("Regulador"));

    QWidget* pais = sideBySide(this, Ed_Pais, Lb_Pais);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const std::pair<const char*, QWidget*> rows[] = {
        {"Filial", Ed_Filial},
        {"Nombre Filial", Ed_Nombre_Filial},
        {"Tipo Instrumento", Ed_Tipo_Instrumento},
        {"Pais", pais},
        {"Fecha Compra", Ed_Fecha_Compra},
        {"Participación Porcentual", Ed_Participacion},
        {"Fecha Estados Financieros", Ed_Fecha_Estados},
        {"Valor Mercado M$", Ed_Valor_Mercado},
        {"Mayor o Menor Valor Inversiones M$", Ed_Valor_Inversion},
        {"Valor Final en M$", Ed_Valor_Final},
        {"TSA ", ed_TSA},
        {"Patrimonio Filial M$", Ed_Patrimonio_Filial},
        {"Resultado Sociedad Filial M$", Ed_Resultado_Filial},
        {"Clasificación de Riesgo País", Ed_Clasif_Riesgo_Pais},
        {"Regulador", Ed_Regulador},
    };
    for (const auto& [label, control] : rows)
        form->addRow(QString::fromUtf8(label), control);
    layout->addLayout(form);
    addButtons(layout);

    const std::pair<const char*, QWidget*> bound[] = {
        {"Tipo_Instrumento", Ed_Tipo_Instrumento},
        {"Pais", Ed_Pais},
        {"Filial", Ed_Filial},
        {"Nombre_Filial", Ed_Nombre_Filial},
        {"Fecha_Compra", Ed_Fecha_Compra},
        {"Participacion", Ed_Participacion},
        {"Fecha_Estados", Ed_Fecha_Estados},
        {"Valor_Mercado", Ed_Valor_Mercado},
        {"Valor_Inversion", Ed_Valor_Inversion},
        {"Valor_Final", Ed_Valor_Final},
        {"TSA", ed_TSA},
        {"Patrimonio_Filial", Ed_Patrimonio_Filial},
        {"Resultado_Sociedad_Filial", Ed_Resultado_Filial},
        {"Clasificacion_Riesgo_Pais", Ed_Clasif_Riesgo_Pais},
        {"Regulador", Ed_Regulador},
    };
    for (const auto& [column, control] : bound)
        campos_.add(QString::fromLatin1(column), control);

    connect(Ed_Filial, &QComboBox::activated, this, &TFrmIngFilial_B5::Ed_FilialCloseUp);
    connect(Ed_Tipo_Instrumento, &QComboBox::activated, this, &TFrmIngFilial_B5::Ed_FilialCloseUp);
}

void TFrmIngFilial_B5::openLists() {
    using session::reg::fillGeneralCodes;
    using session::reg::fillLookup;
    fillLookup(Ed_Filial, kLegalPersons);
    fillLookup(Ed_Regulador, kLegalPersons);
    fillLookup(Ed_Tipo_Instrumento,
               QStringLiteral("SELECT COD_INSTRUMENTO FROM YQ_FIN_INSTRUM ORDER BY COD_INSTRUMENTO"));
    fillGeneralCodes(ed_TSA, QStringLiteral("SIONO"));
    fillGeneralCodes(Ed_Clasif_Riesgo_Pais, QStringLiteral("SERIES"));
}

void TFrmIngFilial_B5::lockIdentity() {
    Ed_Filial->setEnabled(false);
    Lb_Pais->setText(countryName(text(Ed_Pais)));
}

bool TFrmIngFilial_B5::subsidiaryCountry(const QString& filial) {
    const QString title = windowTitle();
    const QString pais = identityCountry(filial, fecha_);
    if (pais.isEmpty())
        return refuse(title, QStringLiteral(" Error en Dirección, No Existe Pais para Emisor : ") + filial);
    if (pais == QLatin1String("CL"))
        return refuse(title, QStringLiteral(" Error, Pais de Filial Extranjera es :") + pais);
    const QString equiv = svsEquivalence(QStringLiteral("PAISES"), pais, fecha_);
    if (equiv.isEmpty())
        return refuse(title, QStringLiteral("No existe Código de Equivalencia(SVS-1835) Para Pais :") + pais);
    sPais_Equiv = equiv;
    Ed_Pais->setText(pais);
    Lb_Pais->setText(countryName(pais));
    return true;
}

void TFrmIngFilial_B5::Ed_FilialCloseUp() {
    const QString filial = code(Ed_Filial);
    if (filial.isEmpty())
        return;
    try {
        if (Ed_Filial->isEnabled() && taken_.contains(filial)) {
            refuse(windowTitle(),
                   QStringLiteral(" Error Filial ") + filial + QStringLiteral(" Ya Ingresada "));
            return;
        }
        if (!subsidiaryCountry(filial)) {
            bCerrar = false;
            return;
        }
        Ed_Nombre_Filial->setText(identityName(filial));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

bool TFrmIngFilial_B5::checks() {
    const QString title = windowTitle();
    if (!session::fields::checkFields(this, title))
        return false;
    const QString filial = code(Ed_Filial);
    if (filial.isEmpty() || text(Ed_Nombre_Filial).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Filial"), Ed_Filial);
    if (Ed_Filial->isEnabled() && taken_.contains(filial))
        return refuse(title, QStringLiteral(" Error Filial ") + filial + QStringLiteral(" Ya Ingresada "),
                      Ed_Filial);
    if (date(Ed_Fecha_Compra) == core::kNullDate)
        return refuse(title, QStringLiteral(" Debe Ingresar Fecha de Compra"), Ed_Fecha_Compra);
    if (number(Ed_Participacion) == 0)
        return refuse(title, QStringLiteral(" Debe Ingresar % de Participación"), Ed_Participacion);
    if (date(Ed_Fecha_Estados) == core::kNullDate)
        return refuse(title, QStringLiteral(" Debe Ingresar Fecha de Estados Financieros"), Ed_Fecha_Estados);
    if (number(Ed_Valor_Inversion) == 0) {
        // Told, not refused: an investment at its book value has no higher or lower value.
        core::ui().error(title, QStringLiteral(" Valor Inversión quedará en Cero"));
        Ed_Valor_Inversion->setText(QStringLiteral("0"));
    }
    if (number(Ed_Valor_Final) == 0)
        return refuse(title, QStringLiteral(" Debe Ingresar Valor Final"), Ed_Valor_Final);
    if (code(ed_TSA).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar código TSA"), ed_TSA);
    if (number(Ed_Patrimonio_Filial) == 0)
        return refuse(title, QStringLiteral(" Debe Ingresar Patrimonio Filial"), Ed_Patrimonio_Filial);
    if (number(Ed_Resultado_Filial) == 0)
        return refuse(title, QStringLiteral(" Debe Ingresar Resultado Sociedad Filial"), Ed_Resultado_Filial);
    if (code(Ed_Clasif_Riesgo_Pais).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar código Clasificación Riesgo País"),
                      Ed_Clasif_Riesgo_Pais);
    if (code(Ed_Regulador).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar código Regulador"), Ed_Regulador);
    return subsidiaryCountry(filial);
}

}  // namespace circular1835::b5
