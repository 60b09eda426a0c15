#include "circular1835/b2/registers/TFrmIngValoresProvision_B2.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "circular1835/b2/registers/DM_Ayuda_Nemotecnicos_RVari.h"
#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "core/Ui.h"
#include "session/DM_Global_Var.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

using session::reg::refuse;

TFrmIngValoresProvision_B2::TFrmIngValoresProvision_B2(QWidget* parent)
    : RegisterEntryDialog("FrmIngValoresProvision_B2", QStringLiteral("Mantenedor Valores Provision B2"), parent) {
    ed_Empresa = new QLineEdit(this);
    ed_Empresa->setObjectName(QStringLiteral("ed_Empresa"));
    ed_Empresa->setReadOnly(true);
    // The portfolio is typed (or chosen): a value is read back by its portfolio.
    Ed_Cartera = portfolioBox(this);
    Ed_Cartera->setObjectName(QStringLiteral("Ed_Cartera"));
    fillPortfolios(Ed_Cartera);
    ed_Nemotecnico = new QLineEdit(this);
    ed_Nemotecnico->setObjectName(QStringLiteral("ed_Nemotecnico"));
    ed_Nemotecnico->setMaxLength(30);
    session::reg::keepUpperCase(ed_Nemotecnico);
    BTN_buscar_Transacciones = new QPushButton(QStringLiteral("..."), this);
    BTN_buscar_Transacciones->setObjectName(QStringLiteral("BTN_buscar_Transacciones"));
    BTN_buscar_Transacciones->setAutoDefault(false);
    Ed_FechaDesde = session::fields::dateField(this, QStringLiteral("Ed_FechaDesde"), QStringLiteral("Fecha Desde"));
    Ed_FechaHasta = session::fields::dateField(this, QStringLiteral("Ed_FechaHasta"), QStringLiteral("Fecha Hasta"));
    ed_CodigoProceso = session::reg::lookupField(this, QStringLiteral("ed_CodigoProceso"));
    Ed_Moneda = session::reg::lookupField(this, QStringLiteral("Ed_Moneda"));
    Ed_Valor = session::fields::numberField(this, QStringLiteral("Ed_Valor"), QStringLiteral("Valor"));
    Ed_TipoCarga = new QLineEdit(QStringLiteral("1"), this);
    Ed_TipoCarga->setObjectName(QStringLiteral("Ed_TipoCarga"));
    Ed_TipoCarga->setMaxLength(1);
    session::reg::keepUpperCase(Ed_TipoCarga);
    ed_ModeloPropio = session::reg::lookupField(this, QStringLiteral("ed_ModeloPropio"));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Empresa"), ed_Empresa);
    form->addRow(QStringLiteral("Cartera"), Ed_Cartera);
    auto* ticker = new QHBoxLayout;
    ticker->addWidget(ed_Nemotecnico);
    ticker->addWidget(BTN_buscar_Transacciones);
    form->addRow(QStringLiteral("Nemotecnico"), ticker);
    form->addRow(QStringLiteral("Fecha Desde"), Ed_FechaDesde);
    form->addRow(QStringLiteral("Fecha Hasta"), Ed_FechaHasta);
    form->addRow(QStringLiteral("Codigo Proceso"), ed_CodigoProceso);
    form->addRow(QStringLiteral("Moneda"), Ed_Moneda);
    form->addRow(QStringLiteral("Valor"), Ed_Valor);
    form->addRow(QStringLiteral("Tipo Carga"), Ed_TipoCarga);
    form->addRow(QStringLiteral("Modelo Propio"), ed_ModeloPropio);
    layout->addLayout(form);
    addButtons(layout);

    const std::pair<const char*, QWidget*> bound[] = {
        {"Empresa", ed_Empresa},         {"Cartera", Ed_Cartera},       {"Nemotecnico", ed_Nemotecnico},
        {"Fecha_Desde", Ed_FechaDesde},  {"Fecha_Hasta", Ed_FechaHasta}, {"Codigo_Proceso", ed_CodigoProceso},
        {"Moneda", Ed_Moneda},           {"Valor", Ed_Valor},           {"Tipo_Carga", Ed_TipoCarga},
        {"Modelo_Propio", ed_ModeloPropio},
    };
    for (const auto& [column, control] : bound) campos_.add(QString::fromLatin1(column), control);

    connect(BTN_buscar_Transacciones, &QPushButton::clicked, this,
            &TFrmIngValoresProvision_B2::BTN_buscar_TransaccionesClick);
}

void TFrmIngValoresProvision_B2::openLists() {
    session::reg::fillGeneralCodes(ed_CodigoProceso, QStringLiteral("PROCPROV"));
    session::reg::fillLookup(Ed_Moneda, QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS ORDER BY COD_MONEDA"));
    session::reg::fillGeneralCodes(ed_ModeloPropio, QStringLiteral("SIONO"));
}

void TFrmIngValoresProvision_B2::BTN_buscar_TransaccionesClick() {
    QString nemotecnico = ed_Nemotecnico->text().trimmed();
    bool acepto = false;
    dmAyuda_Nemotecnicos_RVari().Ayuda_Nemotecnico_RVari(nemotecnico, QString(), acepto, DM_Global_Var().dfecha_hora);
    if (acepto) ed_Nemotecnico->setText(nemotecnico);
}

bool TFrmIngValoresProvision_B2::checks() {
    const QString title = windowTitle();
    if (!session::fields::checkFields(this, title)) return false;
    const auto blank = [](const QComboBox* box) { return box->currentText().trimmed().isEmpty(); };
    if (ed_Empresa->text().trimmed().isEmpty()) return refuse(title, QStringLiteral(" Debe Ingresar Empresa"), ed_Empresa);
    if (blank(Ed_Cartera)) return refuse(title, QStringLiteral(" Debe Ingresar Cartera"), Ed_Cartera);
    if (ed_Nemotecnico->text().trimmed().isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Nemotecnico"), ed_Nemotecnico);
    const TDateTime desde = session::reg::fieldDate(Ed_FechaDesde);
    if (desde == core::kNullDate) return refuse(title, QStringLiteral(" Debe Ingresar Fecha Desde"), Ed_FechaDesde);
    const TDateTime hasta = session::reg::fieldDate(Ed_FechaHasta);
    // Only a warning: the value is registered under the window's date whatever these say.
    if (hasta != core::kNullDate && hasta < desde) {
        core::ui().warning(title, QStringLiteral("Atención Fecha Hasta es anterior a Fecha Desde"));
        Ed_FechaDesde->setFocus(Qt::OtherFocusReason);
    }
    if (blank(ed_CodigoProceso))
        return refuse(title, QStringLiteral(" Debe Ingresar Código de proceso"), ed_CodigoProceso);
    if (blank(Ed_Moneda)) return refuse(title, QStringLiteral(" Debe Ingresar Moneda"), Ed_Moneda);
    if (session::reg::fieldAmount(Ed_Valor) == 0) return refuse(title, QStringLiteral(" Debe Ingresar Valor"), Ed_Valor);
    if (blank(ed_ModeloPropio)) return refuse(title, QStringLiteral(" Debe Ingresar Modelo Propio"), ed_ModeloPropio);
    return true;
}

}  // namespace circular1835
