#include "circular1835/b2/registers/TFrmIngresoB2.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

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

    auto* f1 = new QFormLayout(nemo);
    Ed_Nemotecnico = codeList(nemo, "Ed_Nemotecnico", QStringLiteral("Nemotecnico"), QStringLiteral("Nemotecnicos"));
    Ed_Nemotecnico->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(Ed_Nemotecnico->lineEdit());
    Ed_Custodia = codeList(nemo, "Ed_Custodia", QStringLiteral("Custodia"), QStringLiteral("Custodias"));
    Ed_Custodia->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(Ed_Custodia->lineEdit());
    Ed_Unidades = number(nemo, "Ed_Unidades", QStringLiteral("Unidades"));
    Ed_Presencia = number(nemo, "Ed_Presencia", QStringLiteral("Presencia Bursátil"));
    Ed_Ajuste = codeList(nemo, "Ed_Ajuste", QStringLiteral("Ajuste Valor Económico"), QStringLiteral("Ajuste Valor Económico"));
    Ed_Prohibicion = codeList(nemo, "Ed_Prohibicion", QStringLiteral("Prohibición"), QStringLiteral("Prohibiciónes"));
    Ed_Margen = codeList(nemo, "Ed_Margen", QStringLiteral("Activo en Margen"), QStringLiteral("Activo en Margen"));
    Ed_Prestamo = codeList(nemo, "Ed_Prestamo", QStringLiteral("Acción en Préstamo"), QStringLiteral("Acción en Préstamo"));
    ed_Moneda = codeList(nemo, "ed_Moneda", QStringLiteral("Monedaa"), QStringLiteral("Monedas"));
    edActivo_Respalda_Fondo = codeList(nemo, "edActivo_Respalda_Fondo", QStringLiteral("Activo Respalda Fondo"),
                                       QStringLiteral("Activo Respalda Fondo"));
    Ed_Susceptible = codeList(nemo, "Ed_Susceptible", QStringLiteral("Susceptible Custodia"), QStringLiteral("Susceptible Custodia"));
    edClasificacion_Riesgo = codeList(nemo, "edClasificacion_Riesgo", QStringLiteral("Clasificación de Riesgo"),
                                      QStringLiteral("Clasificación de Riesgo"));
    edMetodoValoriz = codeList(nemo, "edMetodoValoriz", QStringLiteral("Metodo Clasif. Valorizacion"),
                               QStringLiteral("Metodo Clasif. Valorizacion"));
    ed_TSA = codeList(nemo, "ed_TSA", QStringLiteral("TSA "), QStringLiteral("TSA "));
    f1->addRow(QStringLiteral("Nemotécnico"), Ed_Nemotecnico);
    f1->addRow(QStringLiteral("Custodia"), Ed_Custodia);
    f1->addRow(QStringLiteral("Unidades"), Ed_Unidades);
    f1->addRow(QStringLiteral("Presencia Bursátil"), Ed_Presencia);
    f1->addRow(QStringLiteral("Ajuste Valor Económico"), Ed_Ajuste);
    f1->addRow(QStringLiteral("Prohibición"), Ed_Prohibicion);
    f1->addRow(QStringLiteral("Activo en Margen"), Ed_Margen);
    f1->addRow(QStringLiteral("Acción en Préstamo"), Ed_Prestamo);
    f1->addRow(QStringLiteral("Unidad Monetaria"), ed_Moneda);
    f1->addRow(QStringLiteral("Activo Respalda Fondo"), edActivo_Respalda_Fondo);
    f1->addRow(QStringLiteral("Susceptible Custodia"), Ed_Susceptible);
    f1->addRow(QStringLiteral("Clasificación de Riesgo"), edClasificacion_Riesgo);
    f1->addRow(QStringLiteral("Metodo Clasif. Valorizacion"), edMetodoValoriz);
    f1->addRow(QStringLiteral("TSA "), ed_TSA);

    // The boxes of this page refuse unknown codes as the first page's do, so that no code the
    // supervisor's lists lack reaches the file; "Subyacente" and "Simultanea" take what is typed.
    auto* f2 = new QFormLayout(otros);
    edCriterioValoriz = codeList(otros, "edCriterioValoriz", QStringLiteral("Criterio Valorización"),
                                 QStringLiteral("Criterio Valorización"));
    edModeloPropioDeter = codeList(otros, "edModeloPropioDeter", QStringLiteral("Modelo Propio Deterioro"),
                                   QStringLiteral("Modelo Propio Deterioro"));
    edModeloValoriz = codeList(otros, "edModeloValoriz", QStringLiteral("Modelo Valoración"), QStringLiteral("Modelo Valoración"));
    ed_TipoFondo = codeList(otros, "ed_TipoFondo", QStringLiteral("Tipo Fondo"), QStringLiteral("Tipo Fondo"));
    Ed_Cobertura = upperLine(otros, "Ed_Cobertura", 5);
    Ed_FilialColigada = codeList(otros, "Ed_FilialColigada", QStringLiteral("Filial / Coligada"), QStringLiteral("Filial / Coligada"));
    Ed_Rut_Fondo_P = upperLine(otros, "Ed_Rut_Fondo_P", 12);
    Ed_Efecto_Patrimonio = codeList(otros, "Ed_Efecto_Patrimonio", QStringLiteral("Efecto Patrimonio"),
                                    QStringLiteral("Efecto Patrimonio"));
    Ed_Nombre_Fondo_P = upperLine(otros, "Ed_Nombre_Fondo_P", 30);
    Ed_Subyacente = openList(otros, "Ed_Subyacente");
    Ed_Segmento_Fondo = codeList(otros, "Ed_Segmento_Fondo", QStringLiteral("Segmento Fondo"), QStringLiteral("Segmento Fondo"));
    Ed_Tipo_Inmobiliario = codeList(otros, "Ed_Tipo_Inmobiliario", QStringLiteral("Tipo Inmobiliario"),
                                    QStringLiteral("Tipo Inmobiliario"));
    Ed_Desarrollo_Avance = codeList(otros, "Ed_Desarrollo_Avance", QStringLiteral("Desarrollo Avance"),
                                    QStringLiteral("Desarrollo Avance"));
    Ed_Tipo_Gestion = codeList(otros, "Ed_Tipo_Gestion", QStringLiteral("Tipo Gestion"), QStringLiteral("Tipo Gestion"));
    Ed_Cod_act_economica = number(otros, "Ed_Cod_act_economica", QStringLiteral("Cod. Act. Economica"));
    Ed_Simultanea = openList(otros, "Ed_Simultanea");
    f2->addRow(QStringLiteral("Criterio Valorización"), edCriterioValoriz);
    f2->addRow(QStringLiteral("Modelo Propio Deterioro"), edModeloPropioDeter);
    f2->addRow(QStringLiteral("Modelo Valoración"), edModeloValoriz);
    f2->addRow(QStringLiteral("Tipo Fondo"), ed_TipoFondo);
    f2->addRow(QStringLiteral("Cobertura"), Ed_Cobertura);
    f2->addRow(QStringLiteral("Filial / Coligada"), Ed_FilialColigada);
    auto* rut = new QHBoxLayout;
    rut->addWidget(Ed_Rut_Fondo_P);
    rut->addWidget(new QLabel(QStringLiteral("Ej.: 9999999-9"), otros));
    f2->addRow(QStringLiteral("Rut Fondo P"), rut);
    f2->addRow(QStringLiteral("Efecto Patrimonio"), Ed_Efecto_Patrimonio);
    f2->addRow(QStringLiteral("Nombre Fondo P"), Ed_Nombre_Fondo_P);
    f2->addRow(QStringLiteral("Subyacente"), Ed_Subyacente);
    f2->addRow(QStringLiteral("Segmento Fondo"), Ed_Segmento_Fondo);
    f2->addRow(QStringLiteral("Tipo Inmobiliario"), Ed_Tipo_Inmobiliario);
    f2->addRow(QStringLiteral("Desarrollo Avance"), Ed_Desarrollo_Avance);
    f2->addRow(QStringLiteral("Tipo Gestion"), Ed_Tipo_Gestion);
    f2->addRow(QStringLiteral("Cod. Act. Economica"), Ed_Cod_act_economica);
    f2->addRow(QStringLiteral("Simultanea"), Ed_Simultanea);

    auto* f3 = new QFormLayout(valores);
    const auto amount = [&](QLineEdit*& e, const char* name, const QString& label) {
        e = number(valores, name, label);
        f3->addRow(label, e);
    };
    amount(Ed_ValorCosto, "Ed_ValorCosto", QStringLiteral("Valor Costo"));
    amount(Ed_ValorLibro, "Ed_ValorLibro", QStringLiteral("Valor Libro"));
    amount(Ed_ValorBolsa, "Ed_ValorBolsa", QStringLiteral("Valor Bolsa"));
    amount(Ed_Provicion, "Ed_Provicion", QStringLiteral("Provisión"));
    amount(Ed_ProvisionVoluntaria, "Ed_ProvisionVoluntaria", QStringLiteral("Provisión Voluntaria"));
    amount(Ed_ValorFinal, "Ed_ValorFinal", QStringLiteral("Valor Final en M$"));
    amount(Ed_ValorMercado, "Ed_ValorMercado", QStringLiteral("Valor Mercado"));
    amount(ed_Participacion_Porcentual, "ed_Participacion_Porcentual", QStringLiteral("Participacion Porcentual"));
    amount(Ed_Patrimonio_Filial, "Ed_Patrimonio_Filial", QStringLiteral("Patrimonio Filial"));
    amount(Ed_Resultado_Sociedad_Filial, "Ed_Resultado_Sociedad_Filial", QStringLiteral("Resultado Sociedad Filial"));
    amount(Ed_Unidades_Margen, "Ed_Unidades_Margen", QStringLiteral("Unidades en Margen"));
    amount(Ed_Unidades_Prestamo, "Ed_Unidades_Prestamo", QStringLiteral("Unidades en Prestamo"));
    amount(Ed_Cuotas_Suscrita, "Ed_Cuotas_Suscrita", QStringLiteral("Cuotas Suscritas"));
    amount(Ed_Porcentaje_Participacion, "Ed_Porcentaje_Participacion", QStringLiteral("Piorcentaje Participacion"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    addButtons(layout);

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
    for (const auto& [column, control] : bound) campos_.add(QString::fromLatin1(column), control);

    connect(Ed_ProvisionVoluntaria, &QLineEdit::editingFinished, this, &TFrmIngresoB2::Ed_ProvisionVoluntariaExit);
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
    if (!voluntaria || !final_) return;
    Ed_ValorFinal->setText(session::fields::numberText(*final_ - *voluntaria / 1000.0));
}

bool TFrmIngresoB2::checks() {
    const QString title = windowTitle();
    if (!session::fields::checkFields(this, title)) return false;
    const QString nemotecnico = code(Ed_Nemotecnico);
    if (nemotecnico.isEmpty()) return refuse(title, QStringLiteral(" Debe Ingresar Nemotécnico"), Ed_Nemotecnico);
    if (code(Ed_Prohibicion).isEmpty()) return refuse(title, QStringLiteral(" Debe Ingresar Prohibición"), Ed_Prohibicion);
    if (code(Ed_Prestamo).isEmpty()) return refuse(title, QStringLiteral(" Debe Ingresar Acción en Préstamo"), Ed_Prestamo);
    const QString custodia = code(Ed_Custodia);
    if (custodia.isEmpty()) return refuse(title, QStringLiteral(" Debe Ingresar Custodia"), Ed_Custodia);

    const TickerMaster master = tickerMaster(nemotecnico);
    if (!master.found)
        return refuse(title, QStringLiteral("ERROR, Nemotécnico :") + nemotecnico + QStringLiteral(" no Definido "));
    sCodigo_Identidad = master.identidad;
    sInstrumento = master.instrumento;

    sInstrumento_Equiv = svsEquivalence(QStringLiteral("INSTRUM"), sInstrumento, fecha_);
    if (sInstrumento_Equiv.isEmpty())
        return refuse(title, QStringLiteral("No existe Código de Equivalencia(SVS-1835) Para Instrumento :") + sInstrumento);
    if (sInstrumento_Equiv == QLatin1String("CFI") && code(Ed_Ajuste).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Ajuste Valor Económico"));
    if (!checkCountry()) return false;

    sCustodia_Dest = custodia;
    sCustodia_INV = custodyCode(custodia, fecha_);
    sDescripcion_Custodia.clear();
    if (custodia != sCustodia_Ant && custodia != QLatin1String("DCV")) {
        sDescripcion_Custodia = identityName(custodia);
        if (sDescripcion_Custodia.isEmpty())
            return refuse(title, QStringLiteral("No existe Razón Social Para Custodia ") + custodia);
    }
    if (!acceptedCustodyCode(sCustodia_INV))
        return refuse(title, QStringLiteral("Equivalencia(SVS-1835), para Custodia ") + custodia + QStringLiteral(" Incorrecta."));
    if (sInstrumento_Equiv == QLatin1String("ACC") && code(Ed_Margen).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Activo en Margen"), Ed_Margen);
    if (code(Ed_Susceptible).isEmpty()) return refuse(title, QStringLiteral(" Debe Ingresar Susceptible Custodia "));

    const QString rut = Ed_Rut_Fondo_P->text().trimmed();
    if (!rut.isEmpty()) {
        TValRut check;
        check.DCaption = rut;
        if (!check.Execute()) return refuse(title, QStringLiteral(" Rut Ingresado no es Correcto "));
    }
    return true;
}

bool TFrmIngresoB2::checkCountry() {
    const QString title = windowTitle();
    const QString sinPais = QStringLiteral("No existe Código de Equivalencia(SVS-1835) Para Pais :");
    sPais_Equiv.clear();
    if (sInstrumento_Equiv == QLatin1String("ACC")) {
        const double item = DM_Identidad_Direccion().default_direccion(sCodigo_Identidad, fecha_);
        const QString pais = DM_Paises().Pais_Para_CodGeo(DM_Identidad_Direccion().Codigo_Geo_IdDir(sCodigo_Identidad, item)).trimmed();
        if (pais.isEmpty())
            return refuse(title, QStringLiteral(" Error en Dirección, No Existe Pais para Emisor : ") + sCodigo_Identidad);
        sPais_Equiv = svsEquivalence(QStringLiteral("PAISES"), pais, fecha_);
        if (sPais_Equiv.isEmpty()) return refuse(title, sinPais + pais);
        return true;
    }
    QString emisor, serie, sector, pais, run, moneda;
    bool vigente = false;
    DM_Comun_Gestion().Datos_Nemotecnico(code(Ed_Nemotecnico), fecha_, emisor, sInstrumento, serie, sector, pais, run,
                                         moneda, vigente);
    pais = pais.trimmed();
    if (pais.isEmpty()) return true;
    bool encontro = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("PAISES"), pais, fecha_,
                                                sPais_Equiv, encontro);
    if (!encontro) return refuse(title, sinPais + pais);
    sPais_Equiv = sPais_Equiv.trimmed();
    return true;
}

}  // namespace circular1835
