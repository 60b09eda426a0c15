// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b5/B5SetStore.h"
#include "circular1835/b5/B5TableColumns.h"

namespace circular1835::b5 {

namespace {

constexpr std::array kColumns{
    Column{"Tipo_Instrumento", FieldType::String, 10},
    Column{"Pais", FieldType::String, 10},
    Column{"Pais_Equiv", FieldType::String, 2},
    Column{"Bolsa", FieldType::String, 20},
    Column{"Emisor", FieldType::String, 10},
    Column{"Nombre_Emisor", FieldType::String, 60},
    Column{"Nemotecnico", FieldType::String, 30},
    Column{"Isin_Cusip", FieldType::String, 30},
    Column{"Moneda", FieldType::String, 15},
    Column{"Moneda_Equiv", FieldType::String, 15},
    Column{"Unidades", FieldType::Float},
    Column{"Presencia_Bursatil", FieldType::String, 10},
    Column{"Valor_Bursatil_Uni", FieldType::Float},
    Column{"Valor_Libro", FieldType::Float},
    Column{"Valor_Bursatil", FieldType::Float},
    Column{"Costo_Historico", FieldType::Float},
    Column{"Valor_Cuota", FieldType::Float},
    Column{"Valor_Mercado", FieldType::Float},
    Column{"Valor_Final", FieldType::Float},
    Column{"Prohibicion", FieldType::String, 1},
    Column{"Activo_Margen", FieldType::String, 4},
    Column{"Activo_Comprado", FieldType::String, 3},
    Column{"Tipo_Fondo", FieldType::String, 2},
    Column{"Descripcion_Fondo", FieldType::String, 30},
    Column{"Nombre_Cartera", FieldType::String, 30},
    Column{"INGRESO", FieldType::String, 1},
    Column{"RUT_TXT", FieldType::String, 9},
    Column{"DV_RUT_TXT", FieldType::String, 1},
    Column{"RUN_TXT", FieldType::String, 9},
    Column{"DV_RUN_TXT", FieldType::String, 1},
    Column{"SERIE", FieldType::String, 30},
    Column{"CLASIFICACION_RIESGO", FieldType::String, 15},
    Column{"UNIDADES_MARGEN", FieldType::Float},
    Column{"RELACIONADO", FieldType::String, 2},
    Column{"CLASIFICACION_INVERSION", FieldType::String, 1},
    Column{"TSA", FieldType::String, 2},
    Column{"METOD_CLASIF_VALORIZ_EEFF", FieldType::String, 6},
    Column{"MODELO_VALORACION", FieldType::String, 4},
    Column{"MODELO_PROPIO_DETERIORO", FieldType::String, 2},
    Column{"FILIAL_COLIGADA", FieldType::String, 2},
    XJV_B5_CUSTODY_COLUMNS(XJV_B5_REGISTER_TEXT_COLUMN) Column{"ACTIVO_RESPALDA_FONDO", FieldType::String, 5},
    Column{"PAIS_MATRIZ", FieldType::String, 2},
    Column{"RUT_FONDO_P", FieldType::Float},
    Column{"DV_RUT_FONDO_P", FieldType::String, 1},
    Column{"NOMBRE_FONDO_P", FieldType::String, 30},
    Column{"SEGMENTO_FONDO", FieldType::String, 2},
    Column{"TIPO_INMOBILIARIO", FieldType::String, 2},
    Column{"SUBYACENTE", FieldType::String, 10},
    Column{"CUOTAS_SUSCRITAS", FieldType::Float},
    Column{"PORCENTAJE_PARTICIPACION", FieldType::Float},
    Column{"EFECTO_PATRIMONIO", FieldType::String, 2},
    Column{"SIMULTANEA", FieldType::String, 3},
};

const GridColumn kGrid[] = {
    {"Tipo_Instrumento", "Tipo\nInstrumento"},
    {"Pais", "Pais"},
    {"Pais_Equiv", "Pais\nEquiv"},
    {"Bolsa", "Bolsa"},
    {"Emisor", "Emisor"},
    {"Nombre_Emisor", "Nombre_Emisor"},
    {"Nemotecnico", "Nemotecnico"},
    {"Isin_Cusip", "Isin_Cusip"},
    {"Moneda", "Moneda"},
    {"Moneda_Equiv", "Moneda_Equiv"},
    {"Unidades", "Unidades", 4},
    {"Presencia_Bursatil", "PRESENCIA\nBURSATIL"},
    {"Valor_Bursatil_Uni", "Valor Bursatil\nUnitario", 4},
    {"Valor_Libro", "Valor Libro", 4},
    {"Valor_Bursatil", "Valor Bursatil", 4},
    {"Costo_Historico", "Costo Histórico", 4},
    {"Valor_Cuota", "Valor Cuota", 4},
    {"Valor_Mercado", "Valor Mercado", 4},
    {"Valor_Final", "Valor Final", 0},
    {"Prohibicion", "Prohibición"},
    {"Activo_Margen", "Activo en\nMargen"},
    {"Activo_Comprado", "Activo\nComprado"},
    {"Tipo_Fondo", "Tipo\nFondo"},
    {"Descripcion_Fondo", "Descripción Fondo"},
    {"INGRESO", "Tipo\nIngreso"},
    {"RUT_TXT", "Rut"},
    {"DV_RUT_TXT", "Dv\nRut"},
    {"RUN_TXT", "Run"},
    {"DV_RUN_TXT", "Dv\nRun"},
    {"SERIE", "Serie"},
    {"CLASIFICACION_RIESGO", "Clasificación\nRiesgo"},
    {"UNIDADES_MARGEN", "Unidesdes\nen Margen", 4},
    {"RELACIONADO", "Relacionado"},
    {"CLASIFICACION_INVERSION", "Clasificación Inversión"},
    {"Nombre_Cartera", "Nombre Cartera"},
    {"TSA", "Tsa"},
    {"METOD_CLASIF_VALORIZ_EEFF", "Medoto Clasificación\nde Valorización"},
    {"MODELO_VALORACION", "Modelo\nValoración"},
    {"MODELO_PROPIO_DETERIORO", "Modelo Propio\nDeterioro"},
    {"FILIAL_COLIGADA", "Filial\nColigada"},
    {"ACTIVO_RESPALDA_FONDO", "Activo\nRespalda Fondo"},
    {"CLASIF_RIESGO_PAIS", "Clasificación\nRiesgo País"},
    {"COBERTURA", "Cobertura"},
    {"CRITERIO_VALORIZACION", "Criterio\nValorización"},
    {"CUSTODIADO", "Custodiado"},
    {"NOMBRE_CUSTODIO", "Nombre Custodio"},
    {"REGULADOR", "Regulador"},
};

// The stock-market presence is free text the file takes as typed.
bool keptAsTyped(const QString& field) {
    return field == QLatin1String("Presencia_Bursatil");
}

}  // namespace

const B5Table kSharesTable{
    {QStringLiteral("YQ_SUP_1835_B5_3"), kColumns, nullptr, nullptr}, kGrid, keptAsTyped};

}  // namespace circular1835::b5
