#include "circular1835/b2/registers/TFrmIngresoB2.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <span>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b2/registers/B2EntryLists.h"
#include "circular1835/b2/registers/B2ValuesStore.h"
#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "core/Ui.h"
#include "session/DM_Comun.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/tools/ValRut.h"

namespace circular1835 {

using session::reg::refuse;

namespace {

const QString kCaption = QStringLiteral("Mantenedor Valores Archivo B2");

// A code box that refuses a code its list lacks with the kind's message.
QComboBox* codeList(QWidget* parent, const char* name, const QString& kind, const QString& title) {
    return session::reg::lookupField(parent, QString::fromLatin1(name), kind, title);
}

// A code box that takes what is typed.
QComboBox* openList(QWidget* parent, const char* name) {
    return session::reg::lookupField(parent, QString::fromLatin1(name));
}

QLineEdit* upperLine(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    session::reg::keepUpperCase(e);
    return e;
}

QLineEdit* number(QWidget* parent, const char* name, const QString& label) {
    return session::fields::numberField(parent, QString::fromLatin1(name), label);
}

QString code(const QComboBox* box) {
    return box->currentText().trimmed();
}

// How a field of the entry is made.
enum class EntryKind {
    Code,       // refuses a code its list lacks with the kind's message
    UpperCode,  // the same, typed in capitals and cut to its width
    Open,       // takes what is typed
    Upper,      // a text in capitals cut to its width
    UpperRut,   // the same, with the form of a tax id beside it
    Number,
};

// A field of a page in its place: its kind, object name and row label (a number's name in its
// messages, a code's kind unless it has its own), its member, and a code list's kind and title.
struct EntryField {
    EntryKind kind;
    const char* name;
    const char* label;
    QComboBox* TFrmIngresoB2::*box = nullptr;
    QLineEdit* TFrmIngresoB2::*line = nullptr;
    int width = 0;
    const char* codeKind = nullptr;   // the refusal's kind, when not the label
    const char* listTitle = nullptr;  // the list's title, when not the kind
};

using K = EntryKind;
using F = TFrmIngresoB2;

const EntryField kNemotecnicoPage[] = {
    {K::UpperCode, "Ed_Nemotecnico", "Nemotécnico", &F::Ed_Nemotecnico, nullptr, 10, "Nemotecnico",
     "Nemotecnicos"},
    {K::UpperCode, "Ed_Custodia", "Custodia", &F::Ed_Custodia, nullptr, 10, nullptr, "Custodias"},
    {K::Number, "Ed_Unidades", "Unidades", nullptr, &F::Ed_Unidades},
    {K::Number, "Ed_Presencia", "Presencia Bursátil", nullptr, &F::Ed_Presencia},
    {K::Code, "Ed_Ajuste", "Ajuste Valor Económico", &F::Ed_Ajuste},
    {K::Code, "Ed_Prohibicion", "Prohibición", &F::Ed_Prohibicion, nullptr, 0, nullptr, "Prohibiciónes"},
    {K::Code, "Ed_Margen", "Activo en Margen", &F::Ed_Margen},
    {K::Code, "Ed_Prestamo", "Acción en Préstamo", &F::Ed_Prestamo},
    {K::Code, "ed_Moneda", "Unidad Monetaria", &F::ed_Moneda, nullptr, 0, "Monedaa", "Monedas"},
    {K::Code, "edActivo_Respalda_Fondo", "Activo Respalda Fondo", &F::edActivo_Respalda_Fondo},
    {K::Code, "Ed_Susceptible", "Susceptible Custodia", &F::Ed_Susceptible},
    {K::Code, "edClasificacion_Riesgo", "Clasificación de Riesgo", &F::edClasificacion_Riesgo},
    {K::Code, "edMetodoValoriz", "Metodo Clasif. Valorizacion", &F::edMetodoValoriz},
    {K::Code, "ed_TSA", "TSA ", &F::ed_TSA},
};

// The boxes of this page refuse unknown codes as the first page's do, so that no code the
// supervisor's lists lack reaches the file; "Subyacente" and "Simultanea" take what is typed.
const EntryField kOtrosDatosPage[] = {
    {K::Code, "edCriterioValoriz", "Criterio Valorización", &F::edCriterioValoriz},
    {K::Code, "edModeloPropioDeter", "Modelo Propio Deterioro", &F::edModeloPropioDeter},
    {K::Code, "edModeloValoriz", "Modelo Valoración", &F::edModeloValoriz},
    {K::Code, "ed_TipoFondo", "Tipo Fondo", &F::ed_TipoFondo},
    {K::Upper, "Ed_Cobertura", "Cobertura", nullptr, &F::Ed_Cobertura, 5},
    {K::Code, "Ed_FilialColigada", "Filial / Coligada", &F::Ed_FilialColigada},
    {K::UpperRut, "Ed_Rut_Fondo_P", "Rut Fondo P", nullptr, &F::Ed_Rut_Fondo_P, 12},
    {K::Code, "Ed_Efecto_Patrimonio", "Efecto Patrimonio", &F::Ed_Efecto_Patrimonio},
    {K::Upper, "Ed_Nombre_Fondo_P", "Nombre Fondo P", nullptr, &F::Ed_Nombre_Fondo_P, 30},
    {K::Open, "Ed_Subyacente", "Subyacente", &F::Ed_Subyacente},
    {K::Code, "Ed_Segmento_Fondo", "Segmento Fondo", &F::Ed_Segmento_Fondo},
    {K::Code, "Ed_Tipo_Inmobiliario", "Tipo Inmobiliario", &F::Ed_Tipo_Inmobiliario},
    {K::Code, "Ed_Desarrollo_Avance", "Desarrollo Avance", &F::Ed_Desarrollo_Avance},
    {K::Code, "Ed_Tipo_Gestion", "Tipo Gestion", &F::Ed_Tipo_Gestion},
    {K::Number, "Ed_Cod_act_economica", "Cod. Act. Economica", nullptr, &F::Ed_Cod_act_economica},
    {K::Open, "Ed_Simultanea", "Simultanea", &F::Ed_Simultanea},
};

const EntryField kValoresPage[] = {
    {K::Number, "Ed_ValorCosto", "Valor Costo", nullptr, &F::Ed_ValorCosto},
    {K::Number, "Ed_ValorLibro", "Valor Libro", nullptr, &F::Ed_ValorLibro},
    {K::Number, "Ed_ValorBolsa", "Valor Bolsa", nullptr, &F::Ed_ValorBolsa},
    {K::Number, "Ed_Provicion", "Provisión", nullptr, &F::Ed_Provicion},
    {K::Number, "Ed_ProvisionVoluntaria", "Provisión Voluntaria", nullptr, &F::Ed_ProvisionVoluntaria},
    {K::Number, "Ed_ValorFinal", "Valor Final en M$", nullptr, &F::Ed_ValorFinal},
    {K::Number, "Ed_ValorMercado", "Valor Mercado", nullptr, &F::Ed_ValorMercado},
    {K::Number, "ed_Participacion_Porcentual", "Participacion Porcentual", nullptr,
     &F::ed_Participacion_Porcentual},
    {K::Number, "Ed_Patrimonio_Filial", "Patrimonio Filial", nullptr, &F::Ed_Patrimonio_Filial},
    {K::Number, "Ed_Resultado_Sociedad_Filial", "Resultado Sociedad Filial", nullptr,
     &F::Ed_Resultado_Sociedad_Filial},
    {K::Number, "Ed_Unidades_Margen", "Unidades en Margen", nullptr, &F::Ed_Unidades_Margen},
    {K::Number, "Ed_Unidades_Prestamo", "Unidades en Prestamo", nullptr, &F::Ed_Unidades_Prestamo},
    {K::Number, "Ed_Cuotas_Suscrita", "Cuotas Suscritas", nullptr, &F::Ed_Cuotas_Suscrita},
    {K::Number, "Ed_Porcentaje_Participacion", "Piorcentaje Participacion", nullptr,
     &F::Ed_Porcentaje_Participacion},
};

QWidget* createEntry(TFrmIngresoB2& form, QWidget* page, const EntryField& e) {
    const QString label = QString::fromUtf8(e.label);
    const QString kind = e.codeKind ? QString::fromUtf8(e.codeKind) : label;
    const QString title = e.listTitle ? QString::fromUtf8(e.listTitle) : kind;
    switch (e.kind) {
        case K::Code:
        case K::UpperCode: {
            QComboBox* c = codeList(page, e.name, kind, title);
            if (e.kind == K::UpperCode) {
                c->lineEdit()->setMaxLength(e.width);
                session::reg::keepUpperCase(c->lineEdit());
            }
            return form.*e.box = c;
        }
        case K::Open:
            return form.*e.box = openList(page, e.name);
        case K::Upper:
        case K::UpperRut:
            return form.*e.line = upperLine(page, e.name, e.width);
        case K::Number:
            break;
    }
    return form.*e.line = number(page, e.name, label);
}

// A page's fields, made in their order, then placed in rows under their labels.
void buildPage(TFrmIngresoB2& form, QWidget* page, std::span<const EntryField> fields) {
    auto* rows = new QFormLayout(page);
    std::vector<QWidget*> controls;
    for (const EntryField& e : fields)
        controls.push_back(createEntry(form, page, e));
    for (size_t i = 0; i < fields.size(); ++i) {
        const QString label = QString::fromUtf8(fields[i].label);
        if (fields[i].kind != K::UpperRut) {
            rows->addRow(label, controls[i]);
            continue;
        }
        auto* rut = new QHBoxLayout;
        rut->addWidget(controls[i]);
        rut->addWidget(new QLabel(QStringLiteral("Ej.: 9999999-9"), page));
        rows->addRow(label, rut);
    }
}

}  // namespace

TFrmIngresoB2::TFrmIngresoB2(TDateTime fechaProceso, QWidget* parent)
    : RegisterEntryDialog("FrmIngresoB2", kCaption, parent), fecha_(fechaProceso) {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* nemo = new QWidget(PageControl1);
    auto* otros = new QWidget(PageControl1);
    auto* valores = new QWidget(PageControl1);
    PageControl1->addTab(nemo, QStringLiteral("Nemotecnico"));
    PageControl1->addTab(otros, QStringLiteral("Otros Datos"));
    PageControl1->addTab(valores, QStringLiteral("Valores"));
    buildPage(*this, nemo, kNemotecnicoPage);
    buildPage(*this, otros, kOtrosDatosPage);
    buildPage(*this, valores, kValoresPage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    addButtons(layout);
    bindColumns();

    connect(Ed_ProvisionVoluntaria, &QLineEdit::editingFinished, this,
            &TFrmIngresoB2::Ed_ProvisionVoluntariaExit);
}

// The columns of the register's row and the fields that show them.
void TFrmIngresoB2::bindColumns() {
    const std::pair<const char*, QWidget*> bound[] = {
        {"Unidades", Ed_Unidades},
        {"PRESENCIA_BURSATIL", Ed_Presencia},
        {"VALOR_COSTO", Ed_ValorCosto},
        {"VALOR_LIBRO", Ed_ValorLibro},
        {"Valor_Bolsa", Ed_ValorBolsa},
        {"Provision", Ed_Provicion},
        {"PROV_VOLUNTARIA", Ed_ProvisionVoluntaria},
        {"Valor_Final", Ed_ValorFinal},
        {"Valor_Mercado", Ed_ValorMercado},
        {"AJUSTE_VALOR", Ed_Ajuste},
        {"Prohibicion", Ed_Prohibicion},
        {"ACTIVO_MARGEN", Ed_Margen},
        {"ACCION_PRESTAMO", Ed_Prestamo},
        {"Tipo_Fondo", ed_TipoFondo},
        {"UNIDADES_EN_MARGEN", Ed_Unidades_Margen},
        {"ACTIVO_RESPALDA_FONDO", edActivo_Respalda_Fondo},
        {"UNIDADES_EN_PRESTAMO", Ed_Unidades_Prestamo},
        {"SUSCEPTIBLE_CUSTODIA", Ed_Susceptible},
        {"CLASIFICACION_RIESGO", edClasificacion_Riesgo},
        {"SIMULTANEA", Ed_Simultanea},
        {"METOD_CLASIF_VALORIZ_EEFF", edMetodoValoriz},
        {"CRITERIO_VALORIZACION", edCriterioValoriz},
        {"MODELO_VALORACION", edModeloValoriz},
        {"MODELO_PROPIO_DETERIORO", edModeloPropioDeter},
        {"FILIAL_COLIGADA", Ed_FilialColigada},
        {"COBERTURA", Ed_Cobertura},
        {"PARTICIPACION_PORCENTUAL", ed_Participacion_Porcentual},
        {"PATRIMONIO_FILIAL", Ed_Patrimonio_Filial},
        {"RESULTADO_SOCIEDAD_FILIAL", Ed_Resultado_Sociedad_Filial},
        {"NOMBRE_FONDO_P", Ed_Nombre_Fondo_P},
        {"COD_ACTIVIDAD_ECONOMICA", Ed_Cod_act_economica},
        {"EFECTO_PATRIMONIO", Ed_Efecto_Patrimonio},
        {"SUBYACENTE", Ed_Subyacente},
        {"SEGMENTO_FONDO", Ed_Segmento_Fondo},
        {"TIPO_INMOBILIARIO", Ed_Tipo_Inmobiliario},
        {"CUOTAS_SUSCRITAS", Ed_Cuotas_Suscrita},
        {"PORCENTAJE_PARTICIPACION", Ed_Porcentaje_Participacion},
        {"DESARROLLO_AVANCE", Ed_Desarrollo_Avance},
        {"TIPO_GESTION", Ed_Tipo_Gestion},
    };
    for (const auto& [column, control] : bound)
        campos_.add(QString::fromLatin1(column), control);
}

void TFrmIngresoB2::openLists() {
    fillB2EntryLists(*this);
}

void TFrmIngresoB2::showEvent(QShowEvent* event) {
    sCustodia_Ant = code(Ed_Custodia);
    RegisterEntryDialog::showEvent(event);
}

void TFrmIngresoB2::Ed_ProvisionVoluntariaExit() {
    const std::optional<double> voluntaria = session::fields::numberOf(Ed_ProvisionVoluntaria);
    const std::optional<double> final_ = session::fields::numberOf(Ed_ValorFinal);
    // A text that is no number is refused on "&Aceptar"; nothing is worked out from it.
    if (!voluntaria || !final_)
        return;
    Ed_ValorFinal->setText(session::fields::numberText(*final_ - *voluntaria / 1000.0));
}

bool TFrmIngresoB2::checks() {
    const QString title = windowTitle();
    if (!session::fields::checkFields(this, title))
        return false;
    const QString nemotecnico = code(Ed_Nemotecnico);
    if (nemotecnico.isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Nemotécnico"), Ed_Nemotecnico);
    if (code(Ed_Prohibicion).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Prohibición"), Ed_Prohibicion);
    if (code(Ed_Prestamo).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Acción en Préstamo"), Ed_Prestamo);
    const QString custodia = code(Ed_Custodia);
    if (custodia.isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Custodia"), Ed_Custodia);

    const TickerMaster master = tickerMaster(nemotecnico);
    if (!master.found)
        return refuse(title,
                      QStringLiteral("ERROR, Nemotécnico :") + nemotecnico + QStringLiteral(" no Definido "));
    sCodigo_Identidad = master.identidad;
    sInstrumento = master.instrumento;

    sInstrumento_Equiv = svsEquivalence(QStringLiteral("INSTRUM"), sInstrumento, fecha_);
    if (sInstrumento_Equiv.isEmpty())
        return refuse(title, QStringLiteral("No existe Código de Equivalencia(SVS-1835) Para Instrumento :") +
                                 sInstrumento);
    if (sInstrumento_Equiv == QLatin1String("CFI") && code(Ed_Ajuste).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Ajuste Valor Económico"));
    if (!checkCountry())
        return false;

    sCustodia_Dest = custodia;
    sCustodia_INV = custodyCode(custodia, fecha_);
    sDescripcion_Custodia.clear();
    if (custodia != sCustodia_Ant && custodia != QLatin1String("DCV")) {
        sDescripcion_Custodia = identityName(custodia);
        if (sDescripcion_Custodia.isEmpty())
            return refuse(title, QStringLiteral("No existe Razón Social Para Custodia ") + custodia);
    }
    if (!acceptedCustodyCode(sCustodia_INV))
        return refuse(title, QStringLiteral("Equivalencia(SVS-1835), para Custodia ") + custodia +
                                 QStringLiteral(" Incorrecta."));
    if (sInstrumento_Equiv == QLatin1String("ACC") && code(Ed_Margen).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Activo en Margen"), Ed_Margen);
    if (code(Ed_Susceptible).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Susceptible Custodia "));

    const QString rut = Ed_Rut_Fondo_P->text().trimmed();
    if (!rut.isEmpty()) {
        TValRut check;
        check.DCaption = rut;
        if (!check.Execute())
            return refuse(title, QStringLiteral(" Rut Ingresado no es Correcto "));
    }
    return true;
}

bool TFrmIngresoB2::checkCountry() {
    const QString title = windowTitle();
    const QString sinPais = QStringLiteral("No existe Código de Equivalencia(SVS-1835) Para Pais :");
    sPais_Equiv.clear();
    if (sInstrumento_Equiv == QLatin1String("ACC")) {
        const double item = DM_Identidad_Direccion().default_direccion(sCodigo_Identidad, fecha_);
        const QString pais =
            DM_Paises()
                .Pais_Para_CodGeo(DM_Identidad_Direccion().Codigo_Geo_IdDir(sCodigo_Identidad, item))
                .trimmed();
        if (pais.isEmpty())
            return refuse(title, QStringLiteral(" Error en Dirección, No Existe Pais para Emisor : ") +
                                     sCodigo_Identidad);
        sPais_Equiv = svsEquivalence(QStringLiteral("PAISES"), pais, fecha_);
        if (sPais_Equiv.isEmpty())
            return refuse(title, sinPais + pais);
        return true;
    }
    QString emisor, serie, sector, pais, run, moneda;
    bool vigente = false;
    DM_Comun_Gestion().Datos_Nemotecnico(code(Ed_Nemotecnico), fecha_, emisor, sInstrumento, serie, sector,
                                         pais, run, moneda, vigente);
    pais = pais.trimmed();
    if (pais.isEmpty())
        return true;
    bool encontro = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("PAISES"), pais,
                                                fecha_, sPais_Equiv, encontro);
    if (!encontro)
        return refuse(title, sinPais + pais);
    sPais_Equiv = sPais_Equiv.trimmed();
    return true;
}

}  // namespace circular1835
