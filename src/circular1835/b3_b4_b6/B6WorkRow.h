#pragma once
// The work row of file B6: the work table YQ_SUP_1835_B6's columns in their order, each with its
// kind, width and the detail record's field it feeds as it stands, from which the typed record,
// its binding into the work-table writer and its reading back are generated.

#include "core/DateTime.h"
#include "core/WorkRow.h"

namespace circular1835 {

// name, width (texts), the field of the detail layout the column feeds unchanged ("" none)
#define XJV_B6_WORK_COLUMNS(TEXT, NUMBER, DATE)                           \
    TEXT(EMPRESA, 10, "")                                                 \
    TEXT(CARTERA, 10, "")                                                 \
    TEXT(CODIGO_INVERSION, 20, "CODIGO_INVERSION")                        \
    TEXT(TIPO_INVERSION, 10, "TIPO_INVERSION")                            \
    TEXT(NEMOTECNICO, 30, "NEMOTECNICO")                                  \
    TEXT(UNIDAD_MONETARIA, 4, "UNIDAD_MONETARIA")                         \
    NUMBER(ITEM_ORDEN, "")                                                \
    DATE(FECHA_PROCESO, "")                                               \
    NUMBER(COSTO_ACUMULADO, "")                                           \
    NUMBER(DEPRECIACION_ACUM, "")                                         \
    NUMBER(VALOR_MERCADO, "VALOR_MERCADO")                                \
    NUMBER(PROVISION_VOLUNTARIA, "")                                      \
    NUMBER(VALOR_FINAL, "")                                               \
    TEXT(PROHIBICION, 1, "")                                              \
    TEXT(PAIS, 2, "PAIS")                                                 \
    TEXT(CLASIFICACION_RIESGO, 5, "")                                     \
    TEXT(FONDO, 4, "FONDO")                                               \
    TEXT(DESCRIPCION_FONDO, 30, "DESCRIPCION_FONDO")                      \
    TEXT(NOMBRE_CARTERA, 30, "NOMBRE_CARTERA")                            \
    TEXT(Custodia, 10, "")                                                \
    TEXT(Custodia_INV, 3, "Custodia_INV")                                 \
    TEXT(Descripcion_Custodia, 60, "")                                    \
    TEXT(Susceptibles_de_Custodia, 1, "Susceptibles_de_Custodia")         \
    TEXT(Activo_Margen, 1, "")                                            \
    TEXT(TSA, 2, "TSA")                                                   \
    TEXT(METOD_CLASIF_VALORIZ_EEFF, 6, "METOD_CLASIF_VALORIZ_EEFF")       \
    TEXT(CRITERIO_VALORIZACION, 2, "CRITERIO_VALORIZACION")               \
    TEXT(MODELO_VALORACION, 4, "MODELO_VALORACION")                       \
    TEXT(MODELO_PROPIO_DETERIORO, 2, "")                                  \
    DATE(FECHA_INFORME, "")                                               \
    TEXT(DESCRIPCION_ACTIVOS, 100, "DESCRIPCION_ACTIVOS")                 \
    TEXT(CLASIF_RIESGO_PAIS, 4, "CLASIF_RIESGO_PAIS")                     \
    TEXT(TIPO_ACTIVO, 60, "TIPO_ACTIVO")                                  \
    TEXT(REGULADOR, 40, "")                                               \
    TEXT(COLIGADA_FILIAL_INMOB, 1, "COLIGADA_FILIAL_INMOB")

struct B6WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_B6_WORK_COLUMNS)

    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
    void reset() { *this = B6WorkRow{}; }
};

}  // namespace circular1835
