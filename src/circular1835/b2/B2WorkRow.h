#pragma once
// The work row of file B2: the work table YQ_SUP_1835_B2's columns in their order, each with its
// kind, width and the detail record's field it feeds as it stands, from which the typed record, its
// binding into the work-table writer and its reading back are generated. INGRESO and PROVISION,
// which only the values register and its load set, stay out of the read step's row.

#include "core/DateTime.h"
#include "core/WorkRow.h"

namespace circular1835 {

// name, width (texts), the field of the detail layout the column feeds unchanged ("" none)
#define XJV_B2_WORK_COLUMNS(TEXT, NUMBER, DATE)                          \
    TEXT(Empresa, 10, "")                                                \
    TEXT(Cartera, 10, "")                                                \
    DATE(Fecha_Proceso, "")                                              \
    TEXT(Instrumento, 10, "")                                            \
    TEXT(Instrumento_Equiv, 10, "")                                      \
    TEXT(Nemotecnico, 30, "")                                            \
    TEXT(Serie, 30, "")                                                  \
    TEXT(RUT_TXT, 9, "")                                                 \
    TEXT(DV_TXT, 1, "DV_TXT")                                            \
    NUMBER(Unidades, "Unidades")                                         \
    NUMBER(PRESENCIA_BURSATIL, "PRESENCIA_BURSATIL")                     \
    NUMBER(VALOR_COSTO, "VALOR_COSTO")                                   \
    NUMBER(VALOR_LIBRO, "VALOR_LIBRO")                                   \
    NUMBER(Valor_Bolsa, "Valor_Bolsa")                                   \
    NUMBER(DETERIORO, "")                                                \
    NUMBER(PROV_VOLUNTARIA, "PROV_VOLUNTARIA")                           \
    NUMBER(Valor_Final, "Valor_Final")                                   \
    NUMBER(Precio_Mdo, "")                                               \
    NUMBER(Valor_Mercado, "Valor_Mercado")                               \
    TEXT(AJUSTE_VALOR, 1, "AJUSTE_VALOR")                                \
    TEXT(Prohibicion, 1, "Prohibicion")                                  \
    TEXT(ACTIVO_MARGEN, 1, "ACTIVO_MARGEN")                              \
    TEXT(ACCION_PRESTAMO, 1, "ACCION_PRESTAMO")                          \
    TEXT(Tipo_Fondo, 5, "Tipo_Fondo")                                    \
    TEXT(DESCRIPCION_FONDO, 30, "")                                      \
    TEXT(NOMBRE_CARTERA, 30, "")                                         \
    TEXT(PAIS, 10, "")                                                   \
    TEXT(MONEDA, 15, "MONEDA")                                           \
    TEXT(Custodia, 10, "")                                               \
    TEXT(Custodia_INV, 3, "Custodia_INV")                                \
    TEXT(Descripcion_Custodia, 60, "Descripcion_Custodia")               \
    TEXT(RUN_TXT, 9, "")                                                 \
    TEXT(DV_RUN_TXT, 1, "DV_RUN_TXT")                                    \
    NUMBER(UNIDADES_EN_MARGEN, "UNIDADES_EN_MARGEN")                     \
    NUMBER(UNIDADES_EN_PRESTAMO, "UNIDADES_EN_PRESTAMO")                 \
    TEXT(SUSCEPTIBLE_CUSTODIA, 1, "SUSCEPTIBLE_CUSTODIA")                \
    TEXT(RELACIONADO, 2, "RELACIONADO")                                  \
    TEXT(CLASIFICACION_RIESGO, 15, "")                                   \
    TEXT(SIMULTANEA, 3, "SIMULTANEA")                                    \
    TEXT(Nemotecnico_Txt, 30, "")                                        \
    TEXT(METOD_CLASIF_VALORIZ_EEFF, 6, "METOD_CLASIF_VALORIZ_EEFF")      \
    TEXT(MODELO_VALORACION, 4, "MODELO_VALORACION")                      \
    TEXT(MODELO_PROPIO_DETERIORO, 2, "")                                 \
    TEXT(FILIAL_COLIGADA, 2, "FILIAL_COLIGADA")                          \
    TEXT(CRITERIO_VALORIZACION, 5, "CRITERIO_VALORIZACION")              \
    TEXT(COBERTURA, 5, "COBERTURA")                                      \
    NUMBER(PARTICIPACION_PORCENTUAL, "PARTICIPACION_PORCENTUAL")         \
    NUMBER(PATRIMONIO_FILIAL, "PATRIMONIO_FILIAL")                       \
    NUMBER(RESULTADO_SOCIEDAD_FILIAL, "RESULTADO_SOCIEDAD_FILIAL")       \
    TEXT(ACTIVO_RESPALDA_FONDO, 5, "ACTIVO_RESPALDA_FONDO")              \
    TEXT(RUT_FONDO_P, 9, "")                                             \
    TEXT(DV_RUT_FONDO_P, 1, "DV_RUT_FONDO_P")                            \
    TEXT(NOMBRE_FONDO_P, 30, "NOMBRE_FONDO_P")                           \
    NUMBER(COD_ACTIVIDAD_ECONOMICA, "COD_ACTIVIDAD_ECONOMICA")           \
    TEXT(EFECTO_PATRIMONIO, 2, "EFECTO_PATRIMONIO")                      \
    TEXT(SUBYACENTE, 10, "SUBYACENTE")                                   \
    TEXT(SEGMENTO_FONDO, 2, "SEGMENTO_FONDO")                            \
    TEXT(TIPO_INMOBILIARIO, 2, "TIPO_INMOBILIARIO")                      \
    NUMBER(CUOTAS_SUSCRITAS, "CUOTAS_SUSCRITAS")                         \
    NUMBER(PORCENTAJE_PARTICIPACION, "PORCENTAJE_PARTICIPACION")         \
    TEXT(DESARROLLO_AVANCE, 2, "DESARROLLO_AVANCE")                      \
    TEXT(TIPO_GESTION, 1, "TIPO_GESTION")

struct B2WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_B2_WORK_COLUMNS)

    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
    void columnValues(std::vector<core::FieldValue>& values) const;
    void reset() { *this = B2WorkRow{}; }
};

}  // namespace circular1835
