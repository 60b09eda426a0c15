#pragma once
// The work row of file B3: the work table YQ_SUP_1835_B3's columns in their order, each with its
// kind, width and the detail record's field it feeds as it stands, from which the typed record, its
// binding into the work-table writer and its reading back are generated.

#include "core/DateTime.h"
#include "core/WorkRow.h"

namespace circular1835 {

// name, width (texts), the field of the detail layout the column feeds unchanged ("" none)
#define XJV_B3_WORK_COLUMNS(TEXT, NUMBER, DATE)                              \
    TEXT(EMPRESA, 10, "")                                                    \
    TEXT(CARTERA, 10, "")                                                    \
    DATE(FECHA_PROCESO, "")                                                  \
    TEXT(EMISOR, 10, "")                                                     \
    TEXT(INSTRUMENTO, 10, "")                                                \
    TEXT(MONEDA_INSTRUM, 15, "")                                             \
    TEXT(RUN, 10, "")                                                        \
    TEXT(DIG_RUN, 1, "DIG_RUN")                                              \
    TEXT(TIPO_INSTRUMENTO, 10, "TIPO_INSTRUMENTO")                           \
    TEXT(MONEDA_EQUIV, 10, "")                                               \
    NUMBER(UNIDADES, "UNIDADES")                                             \
    NUMBER(VALOR_CUOTA, "VALOR_CUOTA")                                       \
    NUMBER(VALOR_INVERSION_ACTUALIZADO, "VALOR_INVERSION_ACTUALIZADO")       \
    NUMBER(VALOR_TOTAL, "VALOR_TOTAL")                                       \
    NUMBER(PROVISION, "")                                                    \
    NUMBER(PROVISION_VOLUNTARIA, "")                                         \
    NUMBER(VALOR_FINAL, "VALOR_FINAL")                                       \
    TEXT(PROHIBICION, 1, "PROHIBICION")                                      \
    TEXT(Tipo_fondo, 5, "Tipo_fondo")                                        \
    TEXT(descripcion_fondo, 30, "descripcion_fondo")                         \
    TEXT(nombre_cartera, 30, "nombre_cartera")                               \
    TEXT(Custodia, 10, "")                                                   \
    TEXT(Custodia_INV, 3, "Custodia_INV")                                    \
    TEXT(Descripcion_Custodia, 60, "")                                       \
    NUMBER(rut_administradora, "rut_administradora")                         \
    TEXT(verificador_administradora, 1, "verificador_administradora")        \
    TEXT(Nemotecnico, 10, "Nemotecnico")                                     \
    TEXT(Serie, 30, "Serie")                                                 \
    TEXT(unidad_monetaria, 6, "unidad_monetaria")                            \
    TEXT(activo_en_margen, 10, "activo_en_margen")                           \
    NUMBER(unidades_en_margen, "unidades_en_margen")                         \
    TEXT(Nombre_Custodio, 60, "Nombre_Custodio")                             \
    TEXT(Susceptible_de_Custodia, 1, "Susceptible_de_Custodia")              \
    TEXT(Relacionado, 2, "Relacionado")                                      \
    TEXT(Clasificacion_de_riesgo, 15, "Clasificacion_de_riesgo")             \
    TEXT(Tipo_Fondo_Nem, 2, "Tipo_Fondo_Nem")                                \
    TEXT(TSA, 2, "TSA")                                                      \
    TEXT(METOD_CLASIF_VALORIZ_EEFF, 6, "METOD_CLASIF_VALORIZ_EEFF")          \
    TEXT(MODELO_VALORACION, 4, "MODELO_VALORACION")                          \
    TEXT(MODELO_PROPIO_DETERIORO, 2, "MODELO_PROPIO_DETERIORO")              \
    TEXT(CRITERIO_VALORIZACION, 2, "CRITERIO_VALORIZACION")                  \
    TEXT(COBERTURA, 5, "COBERTURA")                                          \
    TEXT(SIMULTANEA, 3, "SIMULTANEA")

struct B3WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_B3_WORK_COLUMNS)

    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
    void reset() { *this = B3WorkRow{}; }
};

}  // namespace circular1835
