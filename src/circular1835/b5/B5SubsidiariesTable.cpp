// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b5/B5SetStore.h"
#include "circular1835/b5/B5TableColumns.h"

namespace circular1835::b5 {

namespace {

constexpr std::array kColumns{
    Column{"Tipo_Instrumento", FieldType::String, 10},
    Column{"Pais", FieldType::String, 10},
    Column{"Pais_Equiv", FieldType::String, 10},
    Column{"Filial", FieldType::String, 10},
    Column{"Nombre_Filial", FieldType::String, 30},
    Column{"Fecha_Compra", FieldType::Date},
    Column{"Participacion", FieldType::Float},
    Column{"Fecha_Estados", FieldType::Date},
    Column{"Valor_Mercado", FieldType::Float},
    Column{"Valor_Inversion", FieldType::Float},
    Column{"Valor_Final", FieldType::Float},
    Column{"TSA", FieldType::String, 2},
    Column{"Patrimonio_Filial", FieldType::Float},
    Column{"Resultado_Sociedad_Filial", FieldType::Float},
    Column{"Clasificacion_Riesgo_Pais", FieldType::String, 4},
    Column{"Regulador", FieldType::String, 40},
};

constexpr std::array kShownOnly{
    Column{"Descripcion_fondo", FieldType::String, 30},
    Column{"Nombre_cartera", FieldType::String, 30},
};

const GridColumn kGrid[] = {
    {"Pais", "Pais"},
    {"Filial", "Filial"},
    {"Nombre_Filial", "Nombre\nFilial"},
    {"Fecha_Compra", "Fecha\nCompra"},
    {"Participacion", "Participación\nPorcentual", 2},
    {"Fecha_Estados", "Fecha Estados\nFinancieros"},
    {"Valor_Inversion", "Valor\nInversion(M$)", 0},
    {"Valor_Final", "Valor\nFinal(M$)", 0},
    {"Descripcion_fondo", "Descripción fondo"},
    {"Nombre_cartera", "Nombre Cartera"},
    {"TSA", "Tsa"},
    {"Clasificacion_Riesgo_Pais", "Clasificación\nRiesgo País"},
    {"Patrimonio_Filial", "Patrimonio\nFilial"},
    {"Regulador", "Regulador"},
    {"Resultado_Sociedad_Filial", "Resultado\nSociedad Filial"},
};

QString renamed(const QString& field) {
    if (field == QLatin1String("Resultado_Sociedad_Filial"))
        return QStringLiteral("Resultado_Filial");
    if (field == QLatin1String("Clasificacion_Riesgo_Pais"))
        return QStringLiteral("Clasif_Riesgo_Pais");
    return {};
}

// The codes chosen from the lists are written as chosen.
bool keptAsTyped(const QString& field) {
    return field == QLatin1String("TSA") || field == QLatin1String("Clasificacion_Riesgo_Pais") ||
           field == QLatin1String("Regulador");
}

}  // namespace

const B5Table kSubsidiariesTable{
    {QStringLiteral("YQ_SUP_1835_B5_5"), kColumns, renamed, nullptr}, kGrid, keptAsTyped, kShownOnly};

}  // namespace circular1835::b5
