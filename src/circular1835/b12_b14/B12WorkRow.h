#pragma once
// The work row of file B12: the work table YQ_SUP_1835_B12's columns in their order, each with its
// kind, width and the detail record's field it feeds, from which the typed record, its binding into
// the work-table writer and its reading back are generated.

#include "core/DateTime.h"
#include "core/WorkRow.h"

namespace circular1835 {

// name, width (texts), the field of the detail layout the column feeds ("" none: the dates are
// written by the file's own form)
#define XJV_B12_WORK_COLUMNS(TEXT, NUMBER, DATE)                             \
    TEXT(EMPRESA, 10, "")                                                    \
    TEXT(CARTERA, 10, "")                                                    \
    DATE(FECHA_PROCESO, "")                                                  \
    TEXT(CODIGO_PRESTAMO, 11, "CODIGO_PRESTAMO")                             \
    DATE(FECHA_PRESTAMO, "")                                                 \
    DATE(FECHA_VENCIMIENTO, "")                                              \
    TEXT(TIPO_DEUDOR, 1, "TIPO_DEUDOR")                                      \
    NUMBER(CODIGO_ACTIVIDAD_ECONOMICA, "CODIGO_ACTIVIDAD_ECONOMICA")         \
    TEXT(PRESTAMOS_TRABAJADORES, 2, "PRESTAMOS_TRABAJADORES")                \
    TEXT(CLASE_DEUDOR, 1, "CLASE_DEUDOR")                                    \
    NUMBER(RUT_DEUDOR, "RUT_DEUDOR")                                         \
    TEXT(VER_DEUDOR, 1, "VER_DEUDOR")                                        \
    TEXT(RAZON_SOCIAL_DEUDOR, 100, "RAZON_SOCIAL_DEUDOR")                    \
    TEXT(NOMBRE_DEUDOR, 80, "NOMBRE_DEUDOR")                                 \
    TEXT(PRIMER_APELLIDO_DEUDOR, 20, "PRIMER_APELLIDO_DEUDOR")               \
    TEXT(SEGUNDO_APELLIDO_DEUDOR, 20, "SEGUNDO_APELLIDO_DEUDOR")             \
    TEXT(PENSIONADO, 1, "PENSIONADO")                                        \
    TEXT(DESCUENTO_PENSION, 1, "DESCUENTO_PENSION")                          \
    NUMBER(MONTO_PENSION, "MONTO_PENSION")                                   \
    TEXT(TIPO_PRESTAMO, 2, "TIPO_PRESTAMO")                                  \
    NUMBER(MONTO_ASEGURADO, "MONTO_ASEGURADO")                               \
    TEXT(PRESTAMO_REPRESENTATIVO, 1, "PRESTAMO_REPRESENTATIVO")              \
    TEXT(ORIGEN_PRESTAMO, 3, "ORIGEN_PRESTAMO")                              \
    TEXT(FECHA_ORIGINA_RENEGO_ANT, 10, "FECHA_ORIGINA_RENEGO_ANT")           \
    NUMBER(CODIGO_RENEGOCIADO_MAYOR, "CODIGO_RENEGOCIADO_MAYOR")             \
    NUMBER(CODIGO_RENEGOCIADO_2_ORDEN, "CODIGO_RENEGOCIADO_2_ORDEN")         \
    NUMBER(CODIGO_RENEGOCIADO_3_ORDEN, "CODIGO_RENEGOCIADO_3_ORDEN")         \
    NUMBER(RUT_VENDEDORA_PRESTAMO, "RUT_VENDEDORA_PRESTAMO")                 \
    TEXT(VER_VENDEDORA_PRESTAMO, 1, "VER_VENDEDORA_PRESTAMO")                \
    TEXT(CATEGORIA_RIESGO_VENDEDOR, 3, "CATEGORIA_RIESGO_VENDEDOR")          \
    NUMBER(PORCENTAJE_PROVISION_VENDEDOR, "PORCENTAJE_PROVISION_VENDEDOR")   \
    TEXT(CATEGORIA_RIESGO_ADQUIRIDO, 2, "CATEGORIA_RIESGO_ADQUIRIDO")        \
    NUMBER(PORCENTAJE_PROVISION_ADQUIRIDO, "PORCENTAJE_PROVISION_ADQUIRIDO") \
    TEXT(CATEGORIA_RIESGO_OTORGADO, 3, "CATEGORIA_RIESGO_OTORGADO")          \
    NUMBER(PORCENTAJE_PROVISION_OTORGADO, "PORCENTAJE_PROVISION_OTORGADO")   \
    TEXT(VENDEDORA_RELACIONADA, 1, "VENDEDORA_RELACIONADA")                  \
    TEXT(CODIGO_PRESTAMO_ADQUIRIDO, 15, "CODIGO_PRESTAMO_ADQUIRIDO")         \
    TEXT(UNIDAD_REAJUSTE, 6, "UNIDAD_REAJUSTE")                              \
    NUMBER(CUOTAS_IMPAGAS_UM, "CUOTAS_IMPAGAS_UM")                           \
    NUMBER(CUOTAS_IMPAGAS_MC, "CUOTAS_IMPAGAS_MC")                           \
    NUMBER(SALDO_INSOLUTO_DEUDA_UM, "SALDO_INSOLUTO_DEUDA_UM")               \
    NUMBER(SALDO_INSOLUTO_DEUDA_MC, "SALDO_INSOLUTO_DEUDA_MC")               \
    NUMBER(MONTO, "MONTO")                                                   \
    NUMBER(MONTO_PESOS, "MONTO_PESOS")                                       \
    NUMBER(CUOTA, "CUOTA")                                                   \
    NUMBER(PERIODO_PAGO_CUOTA, "PERIODO_PAGO_CUOTA")                         \
    TEXT(GARANTIAS, 2, "GARANTIAS")                                          \
    NUMBER(PLAZO_PRESTAMO, "PLAZO_PRESTAMO")                                 \
    NUMBER(PLAZO_GRACIA, "PLAZO_GRACIA")                                     \
    TEXT(TIPO_TASA, 1, "TIPO_TASA")                                          \
    NUMBER(TASA_FIJA_PACTADA, "TASA_FIJA_PACTADA")                           \
    NUMBER(TASA_FIJA_EFECTIVA, "TASA_FIJA_EFECTIVA")                         \
    NUMBER(TASA_VARIABLE_BASE, "TASA_VARIABLE_BASE")                         \
    NUMBER(SPREAD_TASA_VARIABLE, "SPREAD_TASA_VARIABLE")                     \
    NUMBER(VALOR_FINAL_B12, "VALOR_FINAL_B12")                               \
    NUMBER(MONTO_PROVISION, "MONTO_PROVISION")                               \
    TEXT(MODELO_DETERIORO, 2, "MODELO_DETERIORO")                            \
    TEXT(MOROSIDAD, 1, "MOROSIDAD")                                          \
    TEXT(TIPO_TASA_MORA, 1, "TIPO_TASA_MORA")                                \
    NUMBER(TASA_MORA, "TASA_MORA")                                           \
    TEXT(COMISION_PREPAGO, 1, "COMISION_PREPAGO")                            \
    TEXT(OTRO_PREPAGO, 50, "OTRO_PREPAGO")                                   \
    TEXT(SEG_DESGRAVAMEN, 1, "SEG_DESGRAVAMEN")                              \
    TEXT(SEG_INVALIDEZ, 1, "SEG_INVALIDEZ")                                  \
    TEXT(SEG_CESANTIA, 1, "SEG_CESANTIA")                                    \
    TEXT(SEG_INCENDIO, 1, "SEG_INCENDIO")                                    \
    TEXT(SEG_TERREMOTO, 1, "SEG_TERREMOTO")                                  \
    TEXT(SEG_OTRO, 1, "SEG_OTRO")                                            \
    NUMBER(RUT_ASEG_DESGRAVAMEN, "RUT_ASEG_DESGRAVAMEN")                     \
    NUMBER(RUT_ASEG_INVALIDEZ, "RUT_ASEG_INVALIDEZ")                         \
    NUMBER(RUT_ASEG_CESANTIA, "RUT_ASEG_CESANTIA")                           \
    NUMBER(RUT_ASEG_INCENDIO, "RUT_ASEG_INCENDIO")                           \
    NUMBER(RUT_ASEG_TERREMOTO, "RUT_ASEG_TERREMOTO")                         \
    NUMBER(RUT_ASEG_OTRO, "RUT_ASEG_OTRO")                                   \
    TEXT(DV_ASEG_DESGRAVAMEN, 1, "DV_ASEG_DESGRAVAMEN")                      \
    TEXT(DV_ASEG_INVALIDEZ, 1, "DV_ASEG_INVALIDEZ")                          \
    TEXT(DV_ASEG_CESANTIA, 1, "DV_ASEG_CESANTIA")                            \
    TEXT(DV_ASEG_INCENDIO, 1, "DV_ASEG_INCENDIO")                            \
    TEXT(DV_ASEG_TERREMOTO, 1, "DV_ASEG_TERREMOTO")                          \
    TEXT(DV_ASEG_OTRO, 1, "DV_ASEG_OTRO")                                    \
    TEXT(ORIGEN, 10, "")                                                     \
    TEXT(FOLIO_INTERNO, 15, "")                                              \
    NUMBER(ITEM_OMD, "")

struct B12WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_B12_WORK_COLUMNS)

    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
    void reset() { *this = B12WorkRow{}; }
};

}  // namespace circular1835
