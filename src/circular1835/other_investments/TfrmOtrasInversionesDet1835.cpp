#include "circular1835/other_investments/TfrmOtrasInversionesDet1835.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "circular1835/other_investments/InvestmentKinds.h"
#include "circular1835/other_investments/OtherInvestmentStore.h"
#include "core/DateTime.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Identidades.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::other_investments {

namespace {

QLineEdit* line(QWidget* parent, const char* name, int maxLength = 0) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

}  // namespace

TfrmOtrasInversionesDet1835::TfrmOtrasInversionesDet1835(const QString& tipoInversion, const core::MemTable& detalles,
                                                         bool nuevo, QWidget* parent)
    : QDialog(parent), tipo_(tipoInversion.trimmed()), detalles_(detalles), nuevo_(nuevo) {
    setObjectName(QStringLiteral("frmOtrasInversionesDet1835"));
    setWindowTitle(QStringLiteral("Mantención de Otras Inversiones (1835)"));
    using session::reg::lookupField;
    Fecha_Proceso = line(this, "Fecha_Proceso");
    session::fields::makeDate(Fecha_Proceso, QStringLiteral("Fecha Proceso"));
    EdCostoAcumulado = line(this, "EdCostoAcumulado");
    EdDepreciacionAcum = line(this, "EdDepreciacionAcum");
    EdValorMercado = line(this, "EdValorMercado");
    EdProvisionVoluntaria = line(this, "EdProvisionVoluntaria");
    EdValorFinal = line(this, "EdValorFinal");
    session::fields::makeNumber(EdCostoAcumulado, QStringLiteral("Costo Actualizado M$"));
    session::fields::makeNumber(EdDepreciacionAcum, QStringLiteral("Depreciación Acumulada M$"));
    session::fields::makeNumber(EdValorMercado, QStringLiteral("Valor_Mercado M$"));
    session::fields::makeNumber(EdProvisionVoluntaria, QStringLiteral("Provisión Voluntaria M$"));
    session::fields::makeNumber(EdValorFinal, QStringLiteral("Valor Final M$"));
    EdPais = lookupField(this, QStringLiteral("EdPais"), QStringLiteral("Pais"), QStringLiteral("Paises"));
    edNemotecnico = line(this, "edNemotecnico", 30);
    auto* buscaNemo = new QPushButton(QStringLiteral("..."), this);
    buscaNemo->setObjectName(QStringLiteral("BtnNemotecnico"));
    EdProhibicion = lookupField(this, QStringLiteral("EdProhibicion"), QStringLiteral("Prohibicion"),
                                QStringLiteral("Prohibicion"));
    const QString riesgo = QStringLiteral("Clasificación de Riesgo");
    edClasificacion_Riesgo = lookupField(this, QStringLiteral("edClasificacion_Riesgo"), riesgo, riesgo);
    Ed_Transaccion = lookupField(this, QStringLiteral("Ed_Transaccion"), QStringLiteral("Transaccion"),
                                 QStringLiteral("Transaccion"));
    const QString susceptibles = QStringLiteral("Susceptibles de Custodia");
    edSusceptibles = lookupField(this, QStringLiteral("edSusceptibles"), susceptibles, susceptibles);
    edTSA = lookupField(this, QStringLiteral("edTSA"), QStringLiteral("TSA"), QStringLiteral("TSA"));
    const QString metodo = QStringLiteral("Metodo Clasif. Valorizacion");
    edMetodoValoriz = lookupField(this, QStringLiteral("edMetodoValoriz"), metodo, metodo);
    const QString criterio = QStringLiteral("Criterio Valoración");
    edCriterio_Valorizacion = lookupField(this, QStringLiteral("edCriterio_Valorizacion"), criterio, criterio);
    const QString modelo = QStringLiteral("Modelo Valoración");
    edModeloValoriz = lookupField(this, QStringLiteral("edModeloValoriz"), modelo, modelo);
    const QString propio = QStringLiteral("Modelo Propio Deterioro");
    edModeloPropioDeter = lookupField(this, QStringLiteral("edModeloPropioDeter"), propio, propio);
    edFecha_Informe = line(this, "edFecha_Informe");
    session::fields::makeDate(edFecha_Informe, QStringLiteral("Fecha Informe"));
    edClasif_Riesgo_Pais = lookupField(this, QStringLiteral("edClasif_Riesgo_Pais"), riesgo, riesgo);
    edRegulador = line(this, "edRegulador", 10);
    auto* buscaRegulador = new QPushButton(QStringLiteral("..."), this);
    buscaRegulador->setObjectName(QStringLiteral("BtnRegulador"));
    edColigada_Filial_Inmob = lookupField(this, QStringLiteral("edColigada_Filial_Inmob"),
                                          QStringLiteral("Coliga Filial Inmob"), QStringLiteral("Coliga Filial Inmob"));
    edTipo_Archivo = line(this, "edTipo_Archivo", 60);
    edDescripcion = line(this, "edDescripcion", 100);
    BtnAcepta = new QPushButton(QStringLiteral("&Aceptar"), this);
    BtnAcepta->setObjectName(QStringLiteral("BtnAcepta"));
    BtnCalcela = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCalcela->setObjectName(QStringLiteral("BtnCalcela"));

    auto* form = new QFormLayout;
    const auto withButton = [this](QWidget* field, QPushButton* button) {
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        row->addWidget(button);
        auto* w = new QWidget(this);
        w->setLayout(row);
        return w;
    };
    form->addRow(QStringLiteral("Fecha Proceso"), Fecha_Proceso);
    form->addRow(QStringLiteral("Costo Actualizado M$"), EdCostoAcumulado);
    form->addRow(QStringLiteral("Depreciación Acumulada M$"), EdDepreciacionAcum);
    form->addRow(QStringLiteral("Valor_Mercado M$"), EdValorMercado);
    form->addRow(QStringLiteral("Provisión Voluntaria M$"), EdProvisionVoluntaria);
    form->addRow(QStringLiteral("Valor Final M$"), EdValorFinal);
    form->addRow(QStringLiteral("Pais"), EdPais);
    form->addRow(QStringLiteral("Nemotécnico"), withButton(edNemotecnico, buscaNemo));
    form->addRow(QStringLiteral("Prohibición"), EdProhibicion);
    form->addRow(riesgo, edClasificacion_Riesgo);
    form->addRow(QStringLiteral("Transaccion"), Ed_Transaccion);
    form->addRow(susceptibles, edSusceptibles);
    form->addRow(QStringLiteral("TSA"), edTSA);
    form->addRow(metodo, edMetodoValoriz);
    form->addRow(criterio, edCriterio_Valorizacion);
    form->addRow(modelo, edModeloValoriz);
    form->addRow(propio, edModeloPropioDeter);
    form->addRow(QStringLiteral("Fecha Informe"), edFecha_Informe);
    form->addRow(riesgo, edClasif_Riesgo_Pais);
    form->addRow(QStringLiteral("Regulador"), withButton(edRegulador, buscaRegulador));
    form->addRow(QStringLiteral("Coliga Filial Inmob"), edColigada_Filial_Inmob);
    form->addRow(QStringLiteral("Tipo Activo"), edTipo_Archivo);
    form->addRow(QStringLiteral("Descripcion"), edDescripcion);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAcepta);
    botones->addWidget(BtnCalcela);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(botones);

    binding_.add(QStringLiteral("Fecha_Proceso"), Fecha_Proceso);
    binding_.add(QStringLiteral("Costo_Acumulado"), EdCostoAcumulado);
    binding_.add(QStringLiteral("Depreciacion_Acum"), EdDepreciacionAcum);
    binding_.add(QStringLiteral("Valor_Mercado"), EdValorMercado);
    binding_.add(QStringLiteral("Provision_Voluntaria"), EdProvisionVoluntaria);
    binding_.add(QStringLiteral("Valor_Final"), EdValorFinal);
    binding_.add(QStringLiteral("Pais"), EdPais);
    binding_.add(QStringLiteral("Nemotecnico"), edNemotecnico);
    binding_.add(QStringLiteral("Prohibicion"), EdProhibicion);
    binding_.add(QStringLiteral("Clasificacion_Riesgo"), edClasificacion_Riesgo);
    binding_.add(QStringLiteral("Transaccion"), Ed_Transaccion);
    binding_.add(QStringLiteral("Susceptibles_de_Custodia"), edSusceptibles);
    binding_.add(QStringLiteral("TSA"), edTSA);
    binding_.add(QStringLiteral("METOD_CLASIF_VALORIZ_EEFF"), edMetodoValoriz);
    binding_.add(QStringLiteral("CRITERIO_VALORIZACION"), edCriterio_Valorizacion);
    binding_.add(QStringLiteral("MODELO_VALORACION"), edModeloValoriz);
    binding_.add(QStringLiteral("MODELO_PROPIO_DETERIORO"), edModeloPropioDeter);
    binding_.add(QStringLiteral("Fecha_Informe"), edFecha_Informe);
    binding_.add(QStringLiteral("CLASIF_RIESGO_PAIS"), edClasif_Riesgo_Pais);
    binding_.add(QStringLiteral("REGULADOR"), edRegulador);
    binding_.add(QStringLiteral("COLIGADA_FILIAL_INMOB"), edColigada_Filial_Inmob);
    binding_.add(QStringLiteral("TIPO_ACTIVO"), edTipo_Archivo);
    binding_.add(QStringLiteral("DESCRIPCION_ACTIVOS"), edDescripcion);

    try {
        using session::reg::fillGeneralCodes;
        using session::reg::fillLookup;
        fillLookup(EdPais, QStringLiteral("SELECT COD_PAIS FROM YQ_SYS_PAIS ORDER BY COD_PAIS"));
        fillLookup(Ed_Transaccion,
                   QStringLiteral("SELECT CODIGO_TRANSACCION FROM YQ_SYS_TRANSACCION ORDER BY CODIGO_TRANSACCION"));
        for (QComboBox* siNo : {EdProhibicion, edSusceptibles, edTSA, edModeloValoriz, edModeloPropioDeter,
                                edColigada_Filial_Inmob})
            fillGeneralCodes(siNo, QStringLiteral("SIONO"));
        fillGeneralCodes(edClasificacion_Riesgo, QStringLiteral("SERIES"));
        fillGeneralCodes(edClasif_Riesgo_Pais, QStringLiteral("SERIES"));
        fillGeneralCodes(edMetodoValoriz, QStringLiteral("METVAL"));
        fillGeneralCodes(edCriterio_Valorizacion, QStringLiteral("CRIVAL"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }

    // What the kind asks for; the rest every kind has.
    const KindGroup grupo = kindGroup(tipo_);
    const bool value = grupo == KindGroup::Value, cost = grupo == KindGroup::Cost, full = grupo == KindGroup::Full;
    EdPais->setEnabled(value || cost || full);
    edClasificacion_Riesgo->setEnabled(value || cost || full);
    EdProhibicion->setEnabled(value || cost || full);
    edNemotecnico->setEnabled(full);
    buscaNemo->setEnabled(full);
    EdValorFinal->setEnabled(value || full);
    for (QLineEdit* e : {EdCostoAcumulado, EdDepreciacionAcum, EdProvisionVoluntaria}) e->setEnabled(cost || full);
    Fecha_Proceso->setEnabled(nuevo_);
    edSusceptibles->setEditText(QStringLiteral("N"));

    connect(EdProvisionVoluntaria, &QLineEdit::editingFinished, this,
            &TfrmOtrasInversionesDet1835::EdProvisionVoluntariaExit);
    connect(BtnAcepta, &QPushButton::clicked, this, &TfrmOtrasInversionesDet1835::BtnAceptaClick);
    connect(BtnCalcela, &QPushButton::clicked, this, &QDialog::reject);
    connect(buscaNemo, &QPushButton::clicked, this, [this] {
        QString nemo = edNemotecnico->text();
        bool ok = false;
        DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(nemo, QString(), ok);
        if (ok) edNemotecnico->setText(nemo);
    });
    connect(buscaRegulador, &QPushButton::clicked, this, [this] {
        QString codigo = edRegulador->text();
        if (DM_Ayuda_Identidades().Ayuda_Identidades(codigo, QStringLiteral("J"))) edRegulador->setText(codigo);
    });
}

void TfrmOtrasInversionesDet1835::showRow(const core::MemTable& table) {
    binding_.show(table);
    if (edSusceptibles->currentText().trimmed().isEmpty()) edSusceptibles->setEditText(QStringLiteral("N"));
}

void TfrmOtrasInversionesDet1835::storeRow(core::MemTable& table) const { binding_.store(table); }

void TfrmOtrasInversionesDet1835::EdProvisionVoluntariaExit() {
    if (kindGroup(tipo_) != KindGroup::Cost) return;
    const auto costo = session::fields::numberOf(EdCostoAcumulado);
    const auto depreciacion = session::fields::numberOf(EdDepreciacionAcum);
    const auto provision = session::fields::numberOf(EdProvisionVoluntaria);
    if (!costo || !depreciacion || !provision) return;
    EdValorFinal->setText(session::fields::numberText(*costo - *depreciacion - *provision));
}

// The checks in their order; the first failing one is told and its field focused.
bool TfrmOtrasInversionesDet1835::checks() {
    using session::reg::refuse;
    const QString t = windowTitle();
    if (!session::fields::checkFields(this, t)) return false;
    const auto fecha = session::fields::dateOf(Fecha_Proceso);
    if (!fecha || *fecha == 0) return refuse(t, QStringLiteral("¡Debe ingresar Fecha de Proceso !"), Fecha_Proceso);
    if (nuevo_) {
        const bool porNemotecnico = tipo_ == QLatin1String("OTROF");
        for (int row : detalles_.rows()) {
            const bool mismaFecha = int(detalles_.at(row, QStringLiteral("Fecha_Proceso")).asDate()) == int(*fecha);
            const bool mismoNemo = !porNemotecnico || detalles_.at(row, QStringLiteral("Nemotecnico")).asString().trimmed() ==
                                                          edNemotecnico->text().trimmed();
            if (mismaFecha && mismoNemo) {
                const QString texto = Fecha_Proceso->text();
                Fecha_Proceso->clear();
                return refuse(t, QStringLiteral(" Ya existen Valores Ingresados para Fecha ") + texto, Fecha_Proceso);
            }
        }
    }
    if (kindGroup(tipo_) == KindGroup::Cost) {
        if (!(session::fields::numberOf(EdCostoAcumulado).value_or(0) > 0))
            return refuse(t, QStringLiteral(" Debe Ingresar Costo Actualizado"), EdCostoAcumulado);
        if (EdProhibicion->currentText().trimmed().isEmpty())
            return refuse(t, QStringLiteral(" Debe Ingresar Prohibicion"), EdProhibicion);
    }
    if (edSusceptibles->currentText().trimmed().isEmpty())
        return refuse(t, QStringLiteral(" Debe Ingresar Susceptibles de Custodia"), edSusceptibles);
    const QString pais = EdPais->currentText().trimmed();
    if (!pais.isEmpty() && !countryHasCode(pais, DM_Comun().fecha_hora_Servidor()))
        return refuse(t, QStringLiteral(" Equivalencia(SVS-1835), No existe Código de Equivalencia Para Pais :") + pais,
                      EdPais);
    if (edMetodoValoriz->currentText().trimmed().isEmpty())
        return refuse(t, QStringLiteral(" Debe Ingresar Metodo de Valorizacion"), edMetodoValoriz);
    if (edCriterio_Valorizacion->currentText().trimmed().isEmpty())
        return refuse(t, QStringLiteral(" Debe Ingresar Criterio de Valorizacion"), edCriterio_Valorizacion);
    if (edModeloValoriz->currentText().trimmed().isEmpty())
        return refuse(t, QStringLiteral(" Debe Ingresar Modelo de Valorizacion"), edModeloValoriz);
    return true;
}

void TfrmOtrasInversionesDet1835::BtnAceptaClick() {
    try {
        if (checks()) accept();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

}  // namespace circular1835::other_investments
