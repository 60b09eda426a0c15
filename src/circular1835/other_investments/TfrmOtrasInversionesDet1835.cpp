#include "circular1835/other_investments/TfrmOtrasInversionesDet1835.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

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
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

using F = TfrmOtrasInversionesDet1835;
enum class DetailKind { Date, Amount, Text, Code };

// A field of the dialog in its place: its kind, object name, row label, the column it shows, its
// member, a text's width, a code list's kind and title, and the search button beside it.
struct DetailField {
    DetailKind kind;
    const char* name;
    const char* label;
    const char* column;
    QLineEdit* F::*line = nullptr;
    QComboBox* F::*box = nullptr;
    int width = 0;
    const char* codeKind = nullptr;   // the refusal's kind, when not the label
    const char* listTitle = nullptr;  // the list's title, when not the kind
    QPushButton* F::*search = nullptr;
    const char* searchName = nullptr;
};

using D = DetailKind;
const DetailField kDetailFields[] = {
    {D::Date, "Fecha_Proceso", "Fecha Proceso", "Fecha_Proceso", &F::Fecha_Proceso},
    {D::Amount, "EdCostoAcumulado", "Costo Actualizado M$", "Costo_Acumulado", &F::EdCostoAcumulado},
    {D::Amount, "EdDepreciacionAcum", "Depreciación Acumulada M$", "Depreciacion_Acum",
     &F::EdDepreciacionAcum},
    {D::Amount, "EdValorMercado", "Valor_Mercado M$", "Valor_Mercado", &F::EdValorMercado},
    {D::Amount, "EdProvisionVoluntaria", "Provisión Voluntaria M$", "Provision_Voluntaria",
     &F::EdProvisionVoluntaria},
    {D::Amount, "EdValorFinal", "Valor Final M$", "Valor_Final", &F::EdValorFinal},
    {D::Code, "EdPais", "Pais", "Pais", nullptr, &F::EdPais, 0, nullptr, "Paises"},
    {D::Text, "edNemotecnico", "Nemotécnico", "Nemotecnico", &F::edNemotecnico, nullptr, 30, nullptr, nullptr,
     &F::BtnNemotecnico, "BtnNemotecnico"},
    {D::Code, "EdProhibicion", "Prohibición", "Prohibicion", nullptr, &F::EdProhibicion, 0, "Prohibicion"},
    {D::Code, "edClasificacion_Riesgo", "Clasificación de Riesgo", "Clasificacion_Riesgo", nullptr,
     &F::edClasificacion_Riesgo},
    {D::Code, "Ed_Transaccion", "Transaccion", "Transaccion", nullptr, &F::Ed_Transaccion},
    {D::Code, "edSusceptibles", "Susceptibles de Custodia", "Susceptibles_de_Custodia", nullptr,
     &F::edSusceptibles},
    {D::Code, "edTSA", "TSA", "TSA", nullptr, &F::edTSA},
    {D::Code, "edMetodoValoriz", "Metodo Clasif. Valorizacion", "METOD_CLASIF_VALORIZ_EEFF", nullptr,
     &F::edMetodoValoriz},
    {D::Code, "edCriterio_Valorizacion", "Criterio Valoración", "CRITERIO_VALORIZACION", nullptr,
     &F::edCriterio_Valorizacion},
    {D::Code, "edModeloValoriz", "Modelo Valoración", "MODELO_VALORACION", nullptr, &F::edModeloValoriz},
    {D::Code, "edModeloPropioDeter", "Modelo Propio Deterioro", "MODELO_PROPIO_DETERIORO", nullptr,
     &F::edModeloPropioDeter},
    {D::Date, "edFecha_Informe", "Fecha Informe", "Fecha_Informe", &F::edFecha_Informe},
    {D::Code, "edClasif_Riesgo_Pais", "Clasificación de Riesgo", "CLASIF_RIESGO_PAIS", nullptr,
     &F::edClasif_Riesgo_Pais},
    {D::Text, "edRegulador", "Regulador", "REGULADOR", &F::edRegulador, nullptr, 10, nullptr, nullptr,
     &F::BtnRegulador, "BtnRegulador"},
    {D::Code, "edColigada_Filial_Inmob", "Coliga Filial Inmob", "COLIGADA_FILIAL_INMOB", nullptr,
     &F::edColigada_Filial_Inmob},
    {D::Text, "edTipo_Archivo", "Tipo Activo", "TIPO_ACTIVO", &F::edTipo_Archivo, nullptr, 60},
    {D::Text, "edDescripcion", "Descripcion", "DESCRIPCION_ACTIVOS", &F::edDescripcion, nullptr, 100},
};

QWidget* createDetailField(F& form, const DetailField& d) {
    const QString label = QString::fromUtf8(d.label);
    if (d.kind == D::Code) {
        const QString kind = d.codeKind ? QString::fromUtf8(d.codeKind) : label;
        const QString title = d.listTitle ? QString::fromUtf8(d.listTitle) : kind;
        return form.*d.box = session::reg::lookupField(&form, QString::fromLatin1(d.name), kind, title);
    }
    QLineEdit* e = form.*d.line = line(&form, d.name, d.width);
    if (d.kind == D::Date)
        session::fields::makeDate(e, label);
    if (d.kind == D::Amount)
        session::fields::makeNumber(e, label);
    return e;
}

}  // namespace

TfrmOtrasInversionesDet1835::TfrmOtrasInversionesDet1835(const QString& tipoInversion,
                                                         const core::MemTable& detalles, bool nuevo,
                                                         QWidget* parent)
    : QDialog(parent), tipo_(tipoInversion.trimmed()), detalles_(detalles), nuevo_(nuevo) {
    setObjectName(QStringLiteral("frmOtrasInversionesDet1835"));
    setWindowTitle(QStringLiteral("Mantención de Otras Inversiones (1835)"));
    buildFields();
    fillLists();
    enableForKind();
    connectButtons();
}

void TfrmOtrasInversionesDet1835::buildFields() {
    std::vector<QWidget*> controls;
    for (const DetailField& d : kDetailFields) {
        QWidget* control = createDetailField(*this, d);
        controls.push_back(control);
        if (d.search != nullptr)
            this->*d.search = namedButton(this, d.searchName, QStringLiteral("..."));
    }
    BtnAcepta = namedButton(this, "BtnAcepta", QStringLiteral("&Aceptar"));
    BtnCalcela = namedButton(this, "BtnCalcela", QStringLiteral("&Cancelar"));

    auto* form = new QFormLayout;
    for (size_t i = 0; i < std::size(kDetailFields); ++i) {
        const DetailField& d = kDetailFields[i];
        const QString label = QString::fromUtf8(d.label);
        if (d.search == nullptr) {
            form->addRow(label, controls[i]);
            continue;
        }
        auto* row = new QHBoxLayout;
        row->addWidget(controls[i]);
        row->addWidget(this->*d.search);
        auto* w = new QWidget(this);
        w->setLayout(row);
        form->addRow(label, w);
    }
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAcepta);
    botones->addWidget(BtnCalcela);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(botones);
    for (size_t i = 0; i < std::size(kDetailFields); ++i)
        binding_.add(QString::fromLatin1(kDetailFields[i].column), controls[i]);
}

void TfrmOtrasInversionesDet1835::fillLists() {
    try {
        using session::reg::fillGeneralCodes;
        using session::reg::fillLookup;
        fillLookup(EdPais, QStringLiteral("SELECT COD_PAIS FROM YQ_SYS_PAIS ORDER BY COD_PAIS"));
        fillLookup(
            Ed_Transaccion,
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
}

// What the kind asks for; the rest every kind has.
void TfrmOtrasInversionesDet1835::enableForKind() {
    const KindGroup grupo = kindGroup(tipo_);
    const bool value = grupo == KindGroup::Value, cost = grupo == KindGroup::Cost,
               full = grupo == KindGroup::Full;
    EdPais->setEnabled(value || cost || full);
    edClasificacion_Riesgo->setEnabled(value || cost || full);
    EdProhibicion->setEnabled(value || cost || full);
    edNemotecnico->setEnabled(full);
    BtnNemotecnico->setEnabled(full);
    EdValorFinal->setEnabled(value || full);
    for (QLineEdit* e : {EdCostoAcumulado, EdDepreciacionAcum, EdProvisionVoluntaria})
        e->setEnabled(cost || full);
    Fecha_Proceso->setEnabled(nuevo_);
    edSusceptibles->setEditText(QStringLiteral("N"));
}

void TfrmOtrasInversionesDet1835::connectButtons() {
    connect(EdProvisionVoluntaria, &QLineEdit::editingFinished, this,
            &TfrmOtrasInversionesDet1835::EdProvisionVoluntariaExit);
    connect(BtnAcepta, &QPushButton::clicked, this, &TfrmOtrasInversionesDet1835::BtnAceptaClick);
    connect(BtnCalcela, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnNemotecnico, &QPushButton::clicked, this, [this] {
        QString nemo = edNemotecnico->text();
        bool ok = false;
        DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(nemo, QString(), ok);
        if (ok)
            edNemotecnico->setText(nemo);
    });
    connect(BtnRegulador, &QPushButton::clicked, this, [this] {
        QString codigo = edRegulador->text();
        if (DM_Ayuda_Identidades().Ayuda_Identidades(codigo, QStringLiteral("J")))
            edRegulador->setText(codigo);
    });
}

void TfrmOtrasInversionesDet1835::showRow(const core::MemTable& table) {
    binding_.show(table);
    if (edSusceptibles->currentText().trimmed().isEmpty())
        edSusceptibles->setEditText(QStringLiteral("N"));
}

void TfrmOtrasInversionesDet1835::storeRow(core::MemTable& table) const {
    binding_.store(table);
}

void TfrmOtrasInversionesDet1835::EdProvisionVoluntariaExit() {
    if (kindGroup(tipo_) != KindGroup::Cost)
        return;
    const auto costo = session::fields::numberOf(EdCostoAcumulado);
    const auto depreciacion = session::fields::numberOf(EdDepreciacionAcum);
    const auto provision = session::fields::numberOf(EdProvisionVoluntaria);
    if (!costo || !depreciacion || !provision)
        return;
    EdValorFinal->setText(session::fields::numberText(*costo - *depreciacion - *provision));
}

// The checks in their order; the first failing one is told and its field focused.
bool TfrmOtrasInversionesDet1835::checks() {
    using session::reg::refuse;
    const QString t = windowTitle();
    if (!session::fields::checkFields(this, t))
        return false;
    const auto fecha = session::fields::dateOf(Fecha_Proceso);
    if (!fecha || *fecha == 0)
        return refuse(t, QStringLiteral("¡Debe ingresar Fecha de Proceso !"), Fecha_Proceso);
    if (nuevo_) {
        const bool porNemotecnico = tipo_ == QLatin1String("OTROF");
        for (int row : detalles_.rows()) {
            const bool mismaFecha =
                int(detalles_.at(row, QStringLiteral("Fecha_Proceso")).asDate()) == int(*fecha);
            const bool mismoNemo =
                !porNemotecnico || detalles_.at(row, QStringLiteral("Nemotecnico")).asString().trimmed() ==
                                       edNemotecnico->text().trimmed();
            if (mismaFecha && mismoNemo) {
                const QString texto = Fecha_Proceso->text();
                Fecha_Proceso->clear();
                return refuse(t, QStringLiteral(" Ya existen Valores Ingresados para Fecha ") + texto,
                              Fecha_Proceso);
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
        return refuse(
            t, QStringLiteral(" Equivalencia(SVS-1835), No existe Código de Equivalencia Para Pais :") + pais,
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
        if (checks())
            accept();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

}  // namespace circular1835::other_investments
