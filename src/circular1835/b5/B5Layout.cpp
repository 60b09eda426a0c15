#include "circular1835/b5/B5Layout.h"

#include "generator/GeneratorFile.h"
#include "generator/LayoutShorthand.h"

namespace circular1835::b5 {

namespace {

using namespace generator::layout;

// The integer part of the magnitude, truncated toward zero.
constexpr unsigned M = rule::IntegerPart | rule::Absolute;

QString s(const char* text) {
    return QString::fromLatin1(text);
}

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B5 encabezado"), kB5RecordLength);

const RecordLayout kTrailer = [] {
    RecordLayout trailer = generator::trailerLayout(QStringLiteral("B5 término"), kB5RecordLength);
    trailer.fields.front().source = QStringLiteral("6");
    return trailer;
}();

// pos, width, kind, work-table column, decimals, rules.
const RecordLayout kDebt{QStringLiteral("B5 tipo 2"),
                         kB5RecordLength,
                         {
                             {1, 1, C, s("2")},
                             {2, 10, N, s("FOLIO_INTERNO")},
                             {12, 3, N, s("ITEM_OMD")},
                             {15, 10, T, s("TIPO_INSTRUMENTO")},
                             {25, 15, A, s("VALOR_NOMINAL"), 4},
                             {40, 2, T, s("PAIS_EQUIV")},
                             {42, 2, T, s("PAIS_MATRIZ")},
                             {44, 2, T, s("ESTADO_GARANTE")},
                             {46, 40, T, s("NOMBRE_EMISOR")},
                             {86, 30, T, s("ISIN_CUSIP")},
                             {116, 6, T, s("MONEDA_EQUIV")},
                             {122, 8, D, s("FECHA_EMISION")},
                             {130, 8, D, s("FECHA_COMPRA")},
                             {138, 8, D, s("FECHA_VENCIMIENTO")},
                             {146, 3, N, s("PLAZO_AL_VCTO"), 0, I},
                             {149, 4, A, s("DURACION"), 2},
                             {153, 2, T, s("TIPO_AMORTIZACION")},
                             {155, 1, T, s("TIPO_NOMINALES")},
                             {156, 2, T, s("TRATAMIENTO")},
                             {158, 8, R, s("TASA_EMISION")},
                             {166, 20, T, s("TASA_DE_INTERES")},
                             {186, 12, T, s("TASA_BASE")},
                             {198, 13, N, s("VALOR_COMPRA"), 0, I},
                             {211, 8, R, s("TASA_COMPRA")},
                             {219, 13, N, s("VALOR_PTE_UM_CPA"), 0, I},
                             {232, 8, R, s("TASA_MERCADO")},
                             {240, 13, N, s("VALOR_DE_MERCADO"), 0, I},
                             {253, 1, S, s("PROV_VOLUNTARIA")},
                             {254, 13, N, s("PROV_VOLUNTARIA"), 0, M},
                             {267, 12, N, s("VALOR_FINAL"), 0, I},
                             {279, 1, T, s("PROHIBICION")},
                             {280, 15, T, s("CLASIF_RIESGO")},
                             {295, 1, T, s("INCREMENTO_RIESGO")},
                             {296, 10, T, s("ACTIVO_MARGEN")},
                             {306, 3, T, s("ACTIVO_COMPRADO")},
                             {309, 5, T, s("TIPO_FONDO")},
                             {314, 30, T, s("DESCRIPCION_FONDO")},
                             {344, 30, T, s("NOMBRE_CARTERA")},
                             {374, 2, T, s("RELACIONADO")},
                             {376, 1, T, s("CLASIFICACION_INVERSION")},
                             {377, 2, T, s("TSA")},
                             {379, 5, T, s("COBERTURA")},
                             {384, 6, T, s("METOD_CLASIF_VALORIZ_EEFF")},
                             {390, 2, T, s("CRITERIO_VALORIZACION")},
                             {392, 2, T, s("EFECTO_PATRIMONIO")},
                             {394, 2, T, s("MODELO_VALORACION")},
                             {396, 2, T, s("MODELO_PROPIO_DETERIORO")},
                             {398, 1, T, s("CUSTODIADO")},
                             {399, 60, T, s("NOMBRE_CUSTODIO")},
                             {459, 4, T, s("CLASIF_RIESGO_PAIS")},
                             {463, 40, T, s("REGULADOR")},
                             {503, 109, B, QString()},
                         }};

const RecordLayout kShares{QStringLiteral("B5 tipo 3"),
                           kB5RecordLength,
                           {
                               {1, 1, C, s("3")},
                               {2, 10, T, s("TIPO_INSTRUMENTO")},
                               {12, 2, T, s("PAIS_EQUIV")},
                               {14, 2, T, s("PAIS_MATRIZ")},
                               {16, 20, T, s("BOLSA")},
                               {36, 9, N, s("RUT_TXT"), 0, I},
                               {45, 1, T, s("DV_RUT_TXT")},
                               {46, 9, N, s("RUN_TXT"), 0, I},
                               {55, 1, T, s("DV_RUN_TXT")},
                               {56, 60, T, s("NOMBRE_EMISOR")},
                               {116, 9, N, s("RUT_FONDO_P")},
                               {125, 1, T, s("DV_RUT_FONDO_P")},
                               {126, 30, T, s("NOMBRE_FONDO_P")},
                               {156, 30, T, s("ISIN_CUSIP")},
                               {186, 30, T, s("SERIE")},
                               {216, 6, T, s("MONEDA_EQUIV")},
                               {222, 2, T, s("TIPO_FONDO")},
                               {224, 2, T, s("SEGMENTO_FONDO")},
                               {226, 2, T, s("TIPO_INMOBILIARIO")},
                               {228, 10, T, s("SUBYACENTE")},
                               {238, 17, A, s("UNIDADES"), 4},
                               {255, 12, N, s("CUOTAS_SUSCRITAS"), 0, I},
                               {267, 5, A, s("PORCENTAJE_PARTICIPACION"), 2},
                               {272, 10, T, s("PRESENCIA_BURSATIL")},
                               {282, 15, A, s("VALOR_BURSATIL_UNI"), 4},
                               {297, 11, N, s("VALOR_LIBRO"), 0, I},
                               {308, 11, N, s("VALOR_BURSATIL"), 0, I},
                               {319, 11, N, s("COSTO_HISTORICO"), 0, I},
                               {330, 13, A, s("VALOR_CUOTA"), 2},
                               {343, 13, N, s("VALOR_MERCADO"), 0, I},
                               {356, 12, N, s("VALOR_FINAL"), 0, I},
                               {368, 1, T, s("PROHIBICION")},
                               {369, 15, T, s("CLASIFICACION_RIESGO")},
                               {384, 10, T, s("ACTIVO_MARGEN")},
                               {394, 16, A, s("UNIDADES_MARGEN"), 3},
                               {410, 3, T, s("ACTIVO_COMPRADO")},
                               {413, 5, T, s("ACTIVO_RESPALDA_FONDO")},
                               {418, 30, T, s("DESCRIPCION_FONDO")},
                               {448, 30, T, s("NOMBRE_CARTERA")},
                               {478, 2, T, s("RELACIONADO")},
                               {480, 2, T, s("FILIAL_COLIGADA")},
                               {482, 1, T, s("CLASIFICACION_INVERSION")},
                               {483, 2, T, s("TSA")},
                               {485, 5, T, s("COBERTURA")},
                               {490, 2, T, s("EFECTO_PATRIMONIO")},
                               {492, 6, T, s("METOD_CLASIF_VALORIZ_EEFF")},
                               {498, 2, T, s("CRITERIO_VALORIZACION")},
                               {500, 2, T, s("MODELO_VALORACION")},
                               {502, 2, T, s("MODELO_PROPIO_DETERIORO")},
                               {504, 1, T, s("CUSTODIADO")},
                               {505, 60, T, s("NOMBRE_CUSTODIO")},
                               {565, 4, T, s("CLASIF_RIESGO_PAIS")},
                               {569, 40, T, s("REGULADOR")},
                               {609, 3, T, s("SIMULTANEA")},
                           }};

const RecordLayout kRealEstate{QStringLiteral("B5 tipo 4"),
                               kB5RecordLength,
                               {
                                   {1, 1, C, s("4")},
                                   {2, 10, T, s("Tipo_Instrumento")},
                                   {12, 2, T, s("Pais")},
                                   {14, 4, T, s("CLASIF_RIESGO_PAIS")},
                                   {18, 40, T, s("REGULADOR")},
                                   {58, 12, T, s("DESCRIPCION_DEL_INMUEBLE")},
                                   {70, 2, T, s("Tipo_Inmueble")},
                                   {72, 2, T, s("Destino")},
                                   {74, 1, T, s("Uso")},
                                   {75, 5, A, s("Porcen_Uso_Propio"), 2},
                                   {80, 40, T, s("Ubicacion")},
                                   {120, 3, N, s("SALDO_PLAZO_ARRIENDO"), 0, I},
                                   {123, 6, A, s("MONTO_ARRIENDO"), 2},
                                   {129, 8, D, s("Fecha_de_Compra")},
                                   {137, 6, T, s("Moneda_Braiz")},
                                   {143, 11, N, s("Costo_Historico"), 0, I},
                                   {154, 11, N, s("Depreciacion_Acumu"), 0, I},
                                   {165, 11, N, s("Valor_Contable"), 0, I},
                                   {176, 11, N, s("Tasacion"), 0, I},
                                   {187, 8, D, s("Fecha_Tasacion")},
                                   {195, 7, N, s("TOTAL_M2_TERRENO"), 0, I},
                                   {202, 7, N, s("TOTAL_M2_CONSTRUCCION"), 0, I},
                                   {209, 6, A, s("VALOR_TASACION_TERRENO_M2"), 2},
                                   {215, 6, A, s("VALOR_TASACION_CONSTRU_M2"), 2},
                                   {221, 1, C, s("+")},  // the provision is never negative
                                   {222, 11, N, s("PROVISION"), 0, I},
                                   {233, 12, N, s("Valor_Final")},
                                   {245, 5, T, s("Tipo_fondo")},
                                   {250, 30, T, s("descripcion_fondo")},
                                   {280, 30, T, s("nombre_cartera")},
                                   {310, 2, T, s("TSA")},
                                   {312, 300, B, QString()},
                               }};

const RecordLayout kSubsidiary{QStringLiteral("B5 tipo 5"),
                               kB5RecordLength,
                               {
                                   {1, 1, C, s("5")},
                                   {2, 10, T, s("TIPO_INSTRUMENTO")},
                                   {12, 2, T, s("PAIS_EQUIV")},
                                   {14, 4, T, s("CLASIF_RIESGO_PAIS")},
                                   {18, 40, T, s("REGULADOR")},
                                   {58, 30, T, s("NOMBRE_FILIAL")},
                                   {88, 8, D, s("FECHA_COMPRA")},
                                   {96, 5, A, s("PARTICIPACION"), 2},
                                   {101, 1, S, s("PATRIMONIO_FILIAL")},
                                   {102, 13, N, s("PATRIMONIO_FILIAL"), 0, M},
                                   {115, 1, S, s("RESULTADO_FILIAL")},
                                   {116, 13, N, s("RESULTADO_FILIAL"), 0, M},
                                   {129, 8, D, s("FECHA_ESTADOS")},
                                   {137, 13, N, s("VALOR_MERCADO"), 0, I},
                                   {150, 12, N, s("VALOR_INVERSION"), 0, I | rule::Signed},
                                   {162, 12, N, s("VALOR_FINAL"), 0, I},
                                   {174, 2, T, s("TSA")},
                                   {176, 436, B, QString()},
                               }};

const bool kRegistered =
    generator::registerLayouts({&kHeader, &kTrailer, &kDebt, &kShares, &kRealEstate, &kSubsidiary});

}  // namespace

const core::RecordLayout& b5HeaderLayout() {
    return kHeader;
}
const core::RecordLayout& b5TrailerLayout() {
    return kTrailer;
}
const core::RecordLayout& b5DebtLayout() {
    return kDebt;
}
const core::RecordLayout& b5SharesLayout() {
    return kShares;
}
const core::RecordLayout& b5RealEstateLayout() {
    return kRealEstate;
}
const core::RecordLayout& b5SubsidiaryLayout() {
    return kSubsidiary;
}

}  // namespace circular1835::b5
