#pragma once
// The work rows the B5 read step writes: the tables of record types 2, 3 and 4 in their column
// order, each with its kind and width, from which the typed records and their binding into the
// work-table writer are generated. The read step's own rows carry INGRESO "N".

#include "circular1835/PropertyKindColumns.h"
#include "core/DateTime.h"
#include "core/WorkRow.h"

namespace circular1835::b5 {

// The valuation criterion, hedge, custody, and the country's risk class and regulator: alike in
// the debt and share rows.
#define XJV_B5_CUSTODY_COLUMNS(TEXT)   \
    TEXT(CRITERIO_VALORIZACION, 2, "") \
    TEXT(COBERTURA, 5, "")             \
    TEXT(CUSTODIADO, 1, "")            \
    TEXT(NOMBRE_CUSTODIO, 60, "")      \
    TEXT(CLASIF_RIESGO_PAIS, 4, "")    \
    TEXT(REGULADOR, 40, "")

#define XJV_B5_2_WORK_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                         \
    TEXT(CARTERA, 10, "")                         \
    DATE(FECHA_PROCESO, "")                       \
    TEXT(FOLIO_INTERNO, 15, "")                   \
    TEXT(TRANSACCION, 10, "")                     \
    NUMBER(ITEM_OMD, "")                          \
    TEXT(INSTRUMENTO, 10, "")                     \
    TEXT(TIPO_INSTRUMENTO, 10, "")                \
    TEXT(PAIS, 10, "")                            \
    TEXT(PAIS_EQUIV, 2, "")                       \
    TEXT(ESTADO_GARANTE, 2, "")                   \
    TEXT(EMISOR, 10, "")                          \
    TEXT(NOMBRE_EMISOR, 40, "")                   \
    TEXT(NEMOTECNICO, 25, "")                     \
    TEXT(ISIN_CUSIP, 30, "")                      \
    TEXT(MONEDA, 15, "")                          \
    TEXT(MONEDA_EQUIV, 15, "")                    \
    DATE(FECHA_EMISION, "")                       \
    DATE(FECHA_COMPRA, "")                        \
    DATE(FECHA_VENCIMIENTO, "")                   \
    TEXT(TASA_DE_INTERES, 20, "")                 \
    TEXT(TIPO_INTERES, 1, "")                     \
    NUMBER(TASA_COMPRA, "")                       \
    NUMBER(VALOR_PTE_UM_CPA, "")                  \
    NUMBER(PROV_VOLUNTARIA, "")                   \
    NUMBER(VALOR_FINAL, "")                       \
    TEXT(PROHIBICION, 1, "")                      \
    TEXT(MARGEN_PACTO, 1, "")                     \
    TEXT(CLASIF_RIESGO, 15, "")                   \
    TEXT(ACTIVO_COMPRADO, 3, "")                  \
    TEXT(TIPO_FONDO, 4, "")                       \
    TEXT(DESCRIPCION_FONDO, 30, "")               \
    TEXT(NOMBRE_CARTERA, 30, "")                  \
    TEXT(INGRESO, 1, "")                          \
    NUMBER(VALOR_NOMINAL, "")                     \
    TEXT(TIPO_NOMINALES, 1, "")                   \
    TEXT(TRATAMIENTO, 2, "")                      \
    NUMBER(TASA_EMISION, "")                      \
    TEXT(TASA_BASE, 12, "")                       \
    NUMBER(VALOR_COMPRA, "")                      \
    NUMBER(TASA_MERCADO, "")                      \
    NUMBER(VALOR_DE_MERCADO, "")                  \
    TEXT(ACTIVO_MARGEN, 4, "")                    \
    NUMBER(UNIDADES_MARGEN, "")                   \
    TEXT(RELACIONADO, 2, "")                      \
    TEXT(CLASIFICACION_INVERSION, 2, "")          \
    TEXT(TSA, 2, "")                              \
    TEXT(METOD_CLASIF_VALORIZ_EEFF, 6, "")        \
    TEXT(MODELO_VALORACION, 4, "")                \
    TEXT(MODELO_PROPIO_DETERIORO, 2, "")          \
    XJV_B5_CUSTODY_COLUMNS(TEXT)                  \
    TEXT(PAIS_MATRIZ, 2, "")                      \
    NUMBER(PLAZO_AL_VCTO, "")                     \
    NUMBER(DURACION, "")                          \
    TEXT(TIPO_AMORTIZACION, 2, "")                \
    TEXT(INCREMENTO_RIESGO, 1, "")                \
    TEXT(EFECTO_PATRIMONIO, 2, "")

#define XJV_B5_3_WORK_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                         \
    TEXT(CARTERA, 10, "")                         \
    DATE(FECHA_PROCESO, "")                       \
    TEXT(TIPO_INSTRUMENTO, 10, "")                \
    TEXT(PAIS, 10, "")                            \
    TEXT(PAIS_EQUIV, 2, "")                       \
    TEXT(BOLSA, 20, "")                           \
    TEXT(EMISOR, 10, "")                          \
    TEXT(NOMBRE_EMISOR, 60, "")                   \
    TEXT(NEMOTECNICO, 30, "")                     \
    TEXT(ISIN_CUSIP, 30, "")                      \
    TEXT(MONEDA, 15, "")                          \
    TEXT(MONEDA_EQUIV, 15, "")                    \
    NUMBER(UNIDADES, "")                          \
    TEXT(PRESENCIA_BURSATIL, 10, "")              \
    NUMBER(VALOR_BURSATIL_UNI, "")                \
    NUMBER(VALOR_LIBRO, "")                       \
    NUMBER(VALOR_BURSATIL, "")                    \
    NUMBER(COSTO_HISTORICO, "")                   \
    NUMBER(VALOR_CUOTA, "")                       \
    NUMBER(VALOR_MERCADO, "")                     \
    NUMBER(VALOR_FINAL, "")                       \
    TEXT(PROHIBICION, 1, "")                      \
    TEXT(ACTIVO_MARGEN, 4, "")                    \
    TEXT(ACTIVO_COMPRADO, 3, "")                  \
    TEXT(TIPO_FONDO, 2, "")                       \
    TEXT(DESCRIPCION_FONDO, 30, "")               \
    TEXT(NOMBRE_CARTERA, 30, "")                  \
    TEXT(INGRESO, 1, "")                          \
    TEXT(RUT_TXT, 9, "")                          \
    TEXT(DV_RUT_TXT, 1, "")                       \
    TEXT(RUN_TXT, 9, "")                          \
    TEXT(DV_RUN_TXT, 1, "")                       \
    TEXT(SERIE, 30, "")                           \
    TEXT(CLASIFICACION_RIESGO, 15, "")            \
    NUMBER(UNIDADES_MARGEN, "")                   \
    TEXT(RELACIONADO, 2, "")                      \
    TEXT(CLASIFICACION_INVERSION, 1, "")          \
    TEXT(TSA, 2, "")                              \
    TEXT(METOD_CLASIF_VALORIZ_EEFF, 6, "")        \
    TEXT(MODELO_VALORACION, 4, "")                \
    TEXT(MODELO_PROPIO_DETERIORO, 2, "")          \
    TEXT(FILIAL_COLIGADA, 2, "")                  \
    XJV_B5_CUSTODY_COLUMNS(TEXT)                  \
    TEXT(ACTIVO_RESPALDA_FONDO, 5, "")            \
    TEXT(PAIS_MATRIZ, 2, "")                      \
    NUMBER(RUT_FONDO_P, "")                       \
    TEXT(DV_RUT_FONDO_P, 1, "")                   \
    TEXT(NOMBRE_FONDO_P, 30, "")                  \
    TEXT(SEGMENTO_FONDO, 2, "")                   \
    TEXT(TIPO_INMOBILIARIO, 2, "")                \
    TEXT(SUBYACENTE, 10, "")                      \
    NUMBER(CUOTAS_SUSCRITAS, "")                  \
    NUMBER(PORCENTAJE_PARTICIPACION, "")          \
    TEXT(EFECTO_PATRIMONIO, 2, "")                \
    TEXT(SIMULTANEA, 3, "")

#define XJV_B5_4_WORK_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                         \
    TEXT(Cartera, 10, "")                         \
    DATE(Fecha_Proceso, "")                       \
    TEXT(Rol, 11, "")                             \
    TEXT(Pais, 2, "")                             \
    TEXT(Local, 1, "")                            \
    XJV_PROPERTY_KIND_COLUMNS(TEXT)               \
    TEXT(Tipo_Inmueble, 2, "")                    \
    TEXT(Destino, 2, "")                          \
    TEXT(Uso, 1, "")                              \
    NUMBER(Porcen_Uso_Propio, "")                 \
    TEXT(Tipo_Instrumento, 10, "")                \
    TEXT(Tipo_Instrumento_txt, 1, "")             \
    TEXT(Ubicacion, 40, "")                       \
    DATE(Fecha_de_Compra, "")                     \
    TEXT(Moneda_Braiz, 15, "")                    \
    NUMBER(Costo_Historico, "")                   \
    NUMBER(Depreciacion_Acumu, "")                \
    NUMBER(Valor_Contable, "")                    \
    NUMBER(Tasacion, "")                          \
    DATE(Fecha_Tasacion, "")                      \
    NUMBER(Provision, "")                         \
    NUMBER(Valor_Final, "")                       \
    TEXT(Tipo_fondo, 5, "")                       \
    TEXT(descripcion_fondo, 30, "")               \
    TEXT(nombre_cartera, 30, "")                  \
    TEXT(TSA, 2, "")                              \
    NUMBER(SALDO_PLAZO_ARRIENDO, "")              \
    NUMBER(MONTO_ARRIENDO, "")                    \
    TEXT(CLASIF_RIESGO_PAIS, 4, "")               \
    TEXT(REGULADOR, 40, "")                       \
    NUMBER(TOTAL_M2_TERRENO, "")                  \
    NUMBER(TOTAL_M2_CONSTRUCCION, "")             \
    NUMBER(VALOR_TASACION_TERRENO_M2, "")         \
    NUMBER(VALOR_TASACION_CONSTRU_M2, "")

#define XJV_B5_WORK_ROW(Row, COLUMNS)                        \
    struct Row {                                             \
        XJV_WORK_ROW_MEMBERS(COLUMNS)                        \
        static const core::WorkTable& table();               \
        void bindInto(core::WorkTableWriter& writer) const;  \
        void readFrom(const core::WorkTableReader& reader);  \
        void recordValues(core::RecordValues& values) const; \
    };

XJV_B5_WORK_ROW(B5FixedVariableRow, XJV_B5_2_WORK_COLUMNS)
XJV_B5_WORK_ROW(B5SharesRow, XJV_B5_3_WORK_COLUMNS)
XJV_B5_WORK_ROW(B5RealEstateRow, XJV_B5_4_WORK_COLUMNS)

#undef XJV_B5_WORK_ROW

}  // namespace circular1835::b5
