#include "circular1835/b5/B5SetStore.h"
#include "circular1835/b5/B5TableColumns.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"

namespace circular1835::b5 {

namespace {

constexpr std::array kColumns{
    Column{"Folio_Interno", FieldType::String, 15},
    Column{"Transaccion", FieldType::String, 10},
    Column{"Item_Omd", FieldType::Float},
    Column{"INSTRUMENTO", FieldType::String, 10},
    Column{"TIPO_INSTRUMENTO", FieldType::String, 10},
    Column{"Pais", FieldType::String, 10},
    Column{"Pais_Equiv", FieldType::String, 2},
    Column{"Estado_Garante", FieldType::String, 20},
    Column{"Emisor", FieldType::String, 10},
    Column{"Nombre_Emisor", FieldType::String, 40},
    Column{"Nemotecnico", FieldType::String, 25},
    Column{"Isin_Cusip", FieldType::String, 30},
    Column{"Moneda", FieldType::String, 15},
    Column{"Moneda_Equiv", FieldType::String, 15},
    Column{"Fecha_Emision", FieldType::Date},
    Column{"Fecha_Compra", FieldType::Date},
    Column{"Fecha_Vencimiento", FieldType::Date},
    Column{"Tasa_de_Interes", FieldType::String, 20},
    Column{"Tipo_Interes", FieldType::String, 1},
    Column{"Tasa_Compra", FieldType::Float},
    Column{"Valor_Pte_UM_Cpa", FieldType::Float},
    Column{"Prov_Voluntaria", FieldType::Float},
    Column{"Valor_Final", FieldType::Float},
    Column{"Prohibicion", FieldType::String, 1},
    Column{"Margen_Pacto", FieldType::String, 1},
    Column{"Clasif_Riesgo", FieldType::String, 15},
    Column{"Activo_Comprado", FieldType::String, 3},
    Column{"Tipo_Fondo", FieldType::String, 5},
    Column{"Descripcion_Fondo", FieldType::String, 30},
    Column{"Nombre_Cartera", FieldType::String, 30},
    Column{"Ingreso", FieldType::String, 1},
    Column{"VALOR_NOMINAL", FieldType::Float},
    Column{"TIPO_NOMINALES", FieldType::String, 1},
    Column{"TRATAMIENTO", FieldType::String, 2},
    Column{"TASA_EMISION", FieldType::Float},
    Column{"TASA_BASE", FieldType::String, 12},
    Column{"VALOR_COMPRA", FieldType::Float},
    Column{"TASA_MERCADO", FieldType::Float},
    Column{"VALOR_DE_MERCADO", FieldType::Float},
    Column{"ACTIVO_MARGEN", FieldType::String, 4},
    Column{"UNIDADES_MARGEN", FieldType::Float},
    Column{"RELACIONADO", FieldType::String, 2},
    Column{"CLASIFICACION_INVERSION", FieldType::String, 2},
    Column{"TSA", FieldType::String, 2},
    Column{"METOD_CLASIF_VALORIZ_EEFF", FieldType::String, 6},
    Column{"MODELO_VALORACION", FieldType::String, 2},
    Column{"MODELO_PROPIO_DETERIORO", FieldType::String, 2},
    XJV_B5_CUSTODY_COLUMNS(XJV_B5_REGISTER_TEXT_COLUMN) Column{"PAIS_MATRIZ", FieldType::String, 2},
    Column{"PLAZO_AL_VCTO", FieldType::Float},
    Column{"DURATION", FieldType::Float},
    Column{"TIPO_AMORTIZACION", FieldType::String, 2},
    Column{"INCREMENTO_RIESGO", FieldType::String, 1},
    Column{"EFECTO_PATRIMONIO", FieldType::String, 2},
};

const GridColumn kGrid[] = {
    {"TIPO_INSTRUMENTO", "Tipo\nInst."},
    {"Pais", "Pais"},
    {"Estado_Garante", "Estado\nGarante"},
    {"Emisor", "Emisor"},
    {"Nombre_Emisor", "Nombre\nEmisor"},
    {"Nemotecnico", "Nemotécnico"},
    {"Isin_Cusip", "ISIN - CUSIP"},
    {"Moneda_Equiv", "Moneda"},
    {"Fecha_Emision", "Fecha\nEmisión"},
    {"Fecha_Compra", "Fecha\nCompra"},
    {"Fecha_Vencimiento", "Fecha\nVcto."},
    {"Tasa_de_Interes", "Tasa\nde Interés"},
    {"Tasa_Compra", "Tasa\nCpa.", 4},
    {"Valor_Pte_UM_Cpa", "Valor Pte.\nUM Cpa.", 4},
    {"Prov_Voluntaria", "Provisión", 4},
    {"Clasif_Riesgo", "Clasificación\nRiesgo"},
    {"Valor_Final", "Valor\nFinal", 0},
    {"Prohibicion", "Prohibición"},
    {"Margen_Pacto", "Activo en \nMargen Pacto"},
    {"Activo_Comprado", "Comprado \n en CDV"},
    {"Tipo_Fondo", "Tipo\nFondo"},
    {"Descripcion_Fondo", "Descripción Fondo"},
    {"Nombre_Cartera", "Nombre Cartera"},
    {"VALOR_NOMINAL", "Valor Nominal"},
    {"TIPO_NOMINALES", "Tipo\nNominales"},
    {"TRATAMIENTO", "Tratamiento"},
    {"TASA_EMISION", "Tasa\nEsmisión"},
    {"TASA_BASE", "Tasa Base"},
    {"VALOR_COMPRA", "Valor Compora"},
    {"TASA_MERCADO", "Tasa\nMercado"},
    {"VALOR_DE_MERCADO", "Valor de \nMercado"},
    {"ACTIVO_MARGEN", "Activo\nMargen"},
    {"UNIDADES_MARGEN", "Unidades\nen margen"},
    {"RELACIONADO", "Relacionado"},
    {"CLASIFICACION_INVERSION", "Clasificacion\nInversión"},
    {"TSA", "Tsa"},
    {"METOD_CLASIF_VALORIZ_EEFF", "Metodo de Clasificación\nde Valorizacion"},
    {"MODELO_VALORACION", "Modelo\nValorización"},
    {"MODELO_PROPIO_DETERIORO", "Modelo Propio\ndeterioro"},
    {"CRITERIO_VALORIZACION", "Criterio\nValorización"},
    {"COBERTURA", "Cobertura"},
    {"CUSTODIADO", "Custodiado"},
    {"NOMBRE_CUSTODIO", "Nombre Custodio"},
    {"CLASIF_RIESGO_PAIS", "Clasif.Riesgo\nPaís"},
    {"REGULADOR", "Regulador"},
    {"PAIS_MATRIZ", "PAIS_MATRIZ"},
    {"PLAZO_AL_VCTO", "PLAZO_AL_VCTO"},
    {"DURATION", "DURATION"},
    {"TIPO_AMORTIZACION", "TIPO_AMORTIZACION"},
    {"INCREMENTO_RIESGO", "INCREMENTO_RIESGO"},
    {"EFECTO_PATRIMONIO", "EFECTO_PATRIMONIO"},
};

QString renamed(const QString& field) {
    return field == QLatin1String("DURATION") ? QStringLiteral("DURACION") : QString();
}

// The texts the file takes as typed.
bool keptAsTyped(const QString& field) {
    return field == QLatin1String("Tasa_de_Interes") || field == QLatin1String("Tipo_Interes");
}

// The folio is kept as text and stored as a number; the set key is written cleaned.
void bindMore(core::Query& q, const core::MemTable& list, int row, const QString& empresa,
              const QString& cartera) {
    q.bind(QStringLiteral(":Folio_Interno"),
           list.at(row, QStringLiteral("Folio_Interno")).asString().trimmed().toDouble());
    q.bind(QStringLiteral(":Empresa"), DM_Comun().ValidaCaracteresCirculares(empresa));
    q.bind(QStringLiteral(":Cartera"), DM_Comun().ValidaCaracteresCirculares(cartera));
}

}  // namespace

const B5Table kFixedVariableTable{
    {QStringLiteral("YQ_SUP_1835_B5_2"), kColumns, renamed}, kGrid, keptAsTyped, {}, bindMore};

}  // namespace circular1835::b5
