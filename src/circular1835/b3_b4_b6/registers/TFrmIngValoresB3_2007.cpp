#include "circular1835/b3_b4_b6/registers/TFrmIngValoresB3_2007.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

using session::reg::refuse;

namespace {

QComboBox* shownCode(QWidget* parent, const char* name) {
    QComboBox* box = session::reg::lookupField(parent, QString::fromLatin1(name));
    box->setEnabled(false);
    return box;
}

QComboBox* typedCode(QWidget* parent, const char* name, const QString& kind, const QString& title) {
    return session::reg::lookupField(parent, QString::fromLatin1(name), kind, title);
}

QString code(const QComboBox* box) {
    return box->currentText().trimmed();
}

}  // namespace

TFrmIngValoresB3_2007::TFrmIngValoresB3_2007(TDateTime fechaProceso, QWidget* parent)
    : RegisterEntryDialog("FrmIngValoresB3_2007", QStringLiteral("Mantenedor Valores Archivo B3 (1835)."), parent),
      fecha_(fechaProceso) {
    Ed_Emisor = shownCode(this, "Ed_Emisor");
    Ed_Instrumento = shownCode(this, "Ed_Instrumento");
    Ed_Moneda = shownCode(this, "Ed_Moneda");
    Ed_Run = new QLineEdit(this);
    Ed_Run->setObjectName(QStringLiteral("Ed_Run"));
    Ed_Run->setEnabled(false);
    Ed_Unidades = session::fields::numberField(this, QStringLiteral("Ed_Unidades"), QStringLiteral("Unidades"));
    Ed_Unidades->setEnabled(false);
    Ed_ValorCuota = session::fields::numberField(this, QStringLiteral("Ed_ValorCuota"), QStringLiteral("Valor Cuota"));
    Ed_ValorCuota->setEnabled(false);
    Ed_ValorInversion = session::fields::numberField(this, QStringLiteral("Ed_ValorInversion"), QStringLiteral("Valor Inversión"));
    Ed_ValorTotal = session::fields::numberField(this, QStringLiteral("Ed_ValorTotal"), QStringLiteral("Valor Total"));
    Ed_Provision = session::fields::numberField(this, QStringLiteral("Ed_Provision"), QStringLiteral("Provisión"));
    Ed_ProvisionVoluntaria =
        session::fields::numberField(this, QStringLiteral("Ed_ProvisionVoluntaria"), QStringLiteral("Provición Voluntaria"));
    Ed_ValorFinal = session::fields::numberField(this, QStringLiteral("Ed_ValorFinal"), QStringLiteral("Valor Final en M$"));
    Ed_Prohibicion = shownCode(this, "Ed_Prohibicion");
    Ed_Custodia = shownCode(this, "Ed_Custodia");
    ed_TSA = typedCode(this, "ed_TSA", QStringLiteral("TSA"), QStringLiteral("TSA"));
    Ed_COBERTURA = typedCode(this, "Ed_COBERTURA", QStringLiteral("Cobertura"), QStringLiteral("Cobertura"));
    Ed_Tipo_Fondo_Nem = session::reg::lookupField(this, QStringLiteral("Ed_Tipo_Fondo_Nem"));
    edMetodoValoriz = typedCode(this, "edMetodoValoriz", QStringLiteral("Metodo Clasif. Valorizacion"),
                                QStringLiteral("Metodo Clasif. Valorizacion"));
    Ed_CRITERIO_VALORIZACION = typedCode(this, "Ed_CRITERIO_VALORIZACION", QStringLiteral("Criterio Valorización"),
                                         QStringLiteral("Criterio Valorización"));
    edModeloValoriz = typedCode(this, "edModeloValoriz", QStringLiteral("Modelo Valoración"), QStringLiteral("Modelo Valoración"));
    edModeloPropioDeter = typedCode(this, "edModeloPropioDeter", QStringLiteral("Modelo Propio Deterioro"),
                                    QStringLiteral("Modelo Propio Deterioro"));
    Ed_Simultanea = typedCode(this, "Ed_Simultanea", QStringLiteral("Simultanea"), QStringLiteral("Ingreso Valores B3"));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const std::pair<const char*, QWidget*> rows[] = {
        {"Emisor", Ed_Emisor},
        {"Instrumento", Ed_Instrumento},
        {"Moneda", Ed_Moneda},
        {"RUN", Ed_Run},
        {"Unidades", Ed_Unidades},
        {"Valor Cuota", Ed_ValorCuota},
        {"Valor Inversión", Ed_ValorInversion},
        {"Valor Total", Ed_ValorTotal},
        {"Provisión", Ed_Provision},
        {"Provición Voluntaria", Ed_ProvisionVoluntaria},
        {"Valor Final en M$", Ed_ValorFinal},
        {"Prohibición", Ed_Prohibicion},
        {"Custodia", Ed_Custodia},
        {"TSA", ed_TSA},
        {"Cobertura", Ed_COBERTURA},
        {"Tipo de Inversion", Ed_Tipo_Fondo_Nem},
        {"Metodo Clasif. Valorizacion", edMetodoValoriz},
        {"Criterio Valorización", Ed_CRITERIO_VALORIZACION},
        {"Modelo Valoración", edModeloValoriz},
        {"Modelo Propio Deterioro", edModeloPropioDeter},
        {"Simultanea", Ed_Simultanea},
    };
    for (const auto& [label, control] : rows) form->addRow(QString::fromUtf8(label), control);
    layout->addLayout(form);
    addButtons(layout);

    const std::pair<const char*, QWidget*> bound[] = {
        {"Emisor", Ed_Emisor},
        {"Instrumento", Ed_Instrumento},
        {"MONEDA_INSTRUM", Ed_Moneda},
        {"UNIDADES", Ed_Unidades},
        {"VALOR_CUOTA", Ed_ValorCuota},
        {"VALOR_INVERSION", Ed_ValorInversion},
        {"VALOR_TOTAL", Ed_ValorTotal},
        {"PROVISION", Ed_Provision},
        {"PROVISION_VOLUNTARIA", Ed_ProvisionVoluntaria},
        {"VALOR_FINAL", Ed_ValorFinal},
        {"PROHIBICION", Ed_Prohibicion},
        {"Custodia", Ed_Custodia},
        {"TSA", ed_TSA},
        {"COBERTURA", Ed_COBERTURA},
        {"TIPO_FONDO_NEM", Ed_Tipo_Fondo_Nem},
        {"METOD_CLASIF_VALORIZ_EEFF", edMetodoValoriz},
        {"CRITERIO_VALORIZACION", Ed_CRITERIO_VALORIZACION},
        {"MODELO_VALORACION", edModeloValoriz},
        {"MODELO_PROPIO_DETERIORO", edModeloPropioDeter},
        {"SIMULTANEA", Ed_Simultanea},
    };
    for (const auto& [column, control] : bound) campos_.add(QString::fromLatin1(column), control);

    connect(ed_TSA->lineEdit(), &QLineEdit::editingFinished, this, &TFrmIngValoresB3_2007::ed_TSAExit);
}

void TFrmIngValoresB3_2007::openLists() {
    using session::reg::fillGeneralCodes;
    using session::reg::fillLookup;
    fillLookup(Ed_Emisor, QStringLiteral("SELECT DISTINCT a.CODIGO_IDENTIDAD FROM YQ_SYS_ID_TIPO a, YQ_SYS_IDENTIDAD b"
                                         " WHERE a.CODIGO_IDENTIDAD = b.CODIGO_IDENTIDAD AND a.TIPO_EMPRESA = 'EMI' ORDER BY 1"));
    fillLookup(Ed_Instrumento, QStringLiteral("SELECT DISTINCT Codigo_Sistema FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'INSTRUM'"
                                              " AND Codigo_Proceso = 'SUPER' AND Codigo_Equiv = 'CFM' ORDER BY 1"));
    fillLookup(Ed_Moneda, QStringLiteral("SELECT DISTINCT Codigo_Sistema FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'MONEDA'"
                                         " AND Codigo_Proceso = 'SUPER' ORDER BY 1"));
    fillLookup(Ed_Custodia, QStringLiteral("SELECT DISTINCT a.CODIGO_IDENTIDAD FROM YQ_SYS_ID_TIPO a, YQ_SYS_IDENTIDAD b"
                                           " WHERE a.CODIGO_IDENTIDAD = b.CODIGO_IDENTIDAD AND a.TIPO_EMPRESA = 'CUSTODIA'"
                                           " ORDER BY 1"));
    for (QComboBox* box : {Ed_Prohibicion, ed_TSA, Ed_COBERTURA, edModeloPropioDeter})
        fillGeneralCodes(box, QStringLiteral("SIONO"));
    fillGeneralCodes(edMetodoValoriz, QStringLiteral("METVAL"));
    fillGeneralCodes(Ed_CRITERIO_VALORIZACION, QStringLiteral("CRIVAL"));
    fillGeneralCodes(edModeloValoriz, QStringLiteral("MODVAL"));
    fillGeneralCodes(Ed_Simultanea, QStringLiteral("SIMULTANEA"));
}

void TFrmIngValoresB3_2007::ed_TSAExit() {
    const QString shown = Ed_Tipo_Fondo_Nem->currentText();
    try {
        session::reg::fillLookup(Ed_Tipo_Fondo_Nem,
                                 QStringLiteral("SELECT DESCRIPCION_NODO FROM YQ_SYS_EST_CLA WHERE CODIGO_OBJETO = :codigo"
                                                " ORDER BY NODO"),
                                 {{QStringLiteral(":codigo"), QStringLiteral("TIPFON2202")}});
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    Ed_Tipo_Fondo_Nem->setEditText(shown);
}

bool TFrmIngValoresB3_2007::checks() {
    const QString title = windowTitle();
    if (!session::fields::checkFields(this, title)) return false;
    if (code(Ed_Emisor).isEmpty()) return refuse(title, QStringLiteral(" Debe Ingresar Emisor"), Ed_Emisor);
    if (code(Ed_Instrumento).isEmpty()) return refuse(title, QStringLiteral(" Debe Ingresar Instrumento"), Ed_Instrumento);
    if (code(Ed_Moneda).isEmpty()) return refuse(title, QStringLiteral(" Debe Ingresar Activo Moneda "), Ed_Moneda);
    if (Ed_Run->text().trimmed().isEmpty()) return refuse(title, QStringLiteral(" RUN Incorrecto"), Ed_Run);
    const QString custodia = code(Ed_Custodia);
    if (custodia.isEmpty()) return refuse(title, QStringLiteral(" Debe Ingresar Custodia"), Ed_Custodia);
    sInstrumento_Equiv = svsEquivalence(QStringLiteral("INSTRUM"), code(Ed_Instrumento), fecha_);
    if (sInstrumento_Equiv.isEmpty())
        return refuse(title, QStringLiteral("No existe Código de Equivalencia(SUPER) Para Instrumento :") + code(Ed_Instrumento));
    sMoneda_Equiv = svsEquivalence(QStringLiteral("MONEDA"), code(Ed_Moneda), fecha_);
    if (sMoneda_Equiv.isEmpty())
        return refuse(title, QStringLiteral("No existe Código de Equivalencia(SUPER) Para Moneda :") + code(Ed_Moneda));
    sCustodia_Dest = custodia;
    sCustodia_INV = custodyCode(custodia, fecha_);
    sDescripcion_Custodia = identityName(custodia);
    if (sDescripcion_Custodia.isEmpty())
        return refuse(title, QStringLiteral("No existe Razón Social Para Custodia ") + custodia);
    if (!acceptedCustodyCode(sCustodia_INV))
        return refuse(title, QStringLiteral("Equivalencia(SUPER), para Custodia ") + custodia + QStringLiteral(" Incorrecta."));
    return true;
}

}  // namespace circular1835
