#pragma once
// The work row of file B1: one column table (the work table YQ_SUP_1835_B1's columns in its order,
// each with its kind, width and the detail record's field it feeds as it stands) from which the
// typed record, its binding into the work-table writer and its reading back are generated.

#include "core/DateTime.h"
#include "core/WorkRow.h"

namespace circular1835 {

// name, width (texts), the field of the detail layout the column feeds unchanged ("" none)
#define XJV_B1_WORK_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                                              \
    TEXT(Cartera, 10, "")                                              \
    DATE(FECHA_PROCESO, "")                                            \
    TEXT(Transaccion, 10, "")                                          \
    TEXT(Folio_interno, 15, "folio_operacion")                         \
    NUMBER(Item_OMD, "item_operacion")                                 \
    TEXT(Transaccion_txt, 3, "codigo_operacion")                       \
    TEXT(Nemotecnico, 30, "")                                          \
    TEXT(Nemotecnico_txt, 30, "nemotecnico")                           \
    TEXT(EMISOR, 10, "")                                               \
    TEXT(Emisor_Equiv, 10, "")                                         \
    TEXT(Rut_txt, 9, "nro_rut")                                        \
    TEXT(Dv_txt, 1, "dig_rut")                                         \
    TEXT(INSTRUMENTO, 10, "")                                          \
    TEXT(Instrumento_Equiv, 10, "tipo_instrumento")                    \
    TEXT(SERIE, 30, "")                                                \
    TEXT(Moneda_Equiv, 15, "unidad_monetaria")                         \
    NUMBER(Valor_Nominal, "valor_nominal")                             \
    NUMBER(Valor_Nominal_Vigente, "valor_nominal_vigente")             \
    TEXT(Prohibicion, 1, "prohibicion")                                \
    TEXT(Activo_Margen, 10, "activo_en_margen")                        \
    TEXT(Instrumento_Vencido, 1, "instrumento_vencido")                \
    TEXT(Prepago_Rescate, 1, "opcion_de_prepago")                      \
    DATE(Fecha_Prepago, "fecha_de_prepago")                            \
    NUMBER(Nro_Cuotas_Impagas, "")                                     \
    NUMBER(Dividendo_Impago_UM, "")                                    \
    NUMBER(Dividendo_Impago_MC, "")                                    \
    NUMBER(Valor_Retasacion, "")                                       \
    DATE(Fecha_Retasacion, "")                                         \
    TEXT(Moneda_Equiv_Pacto, 15, "")                                   \
    DATE(Fecha_Primer_Dividendo, "")                                   \
    NUMBER(Valor_Pte_UM_Cpa, "")                                       \
    NUMBER(Valor_Pte_MC_Cpa, "valor_pte_tir_compra_mc")                \
    NUMBER(Valor_Pte_UM_Mdo, "")                                       \
    NUMBER(Valor_Pte_MC_Mdo, "valor_de_mercado_mc")                    \
    NUMBER(Provision_UM, "")                                           \
    NUMBER(Provision_MC, "DETERIORO")                                  \
    NUMBER(Valor_Final_UM, "")                                         \
    NUMBER(Valor_Final_MC, "valor_final")                              \
    TEXT(Clasif_Riesgo_Cpa, 15, "")                                    \
    TEXT(Clasif_Riesgo_Cierre, 15, "clasificacion_de_riesgo")          \
    NUMBER(Plazo_Emision_Vcto, "")                                     \
    TEXT(TIPO_FONDO, 5, "activo_respalda_reserva")                     \
    TEXT(DESCRIPCION_FONDO, 30, "nombre_del_fondo")                    \
    TEXT(NOMBRE_CARTERA, 30, "nombre_cartera")                         \
    TEXT(PAIS, 2, "Pais")                                              \
    DATE(FECHA_COMPRA, "fecha_compra")                                 \
    DATE(FECHA_EMISION, "fecha_emision")                               \
    DATE(FECHA_VENCIMIENTO, "fecha_vencimiento")                       \
    TEXT(TASA_DE_INTERES, 20, "")                                      \
    NUMBER(TASA_CPA, "tir_compra_real_anual")                          \
    TEXT(TIPO_INTERES, 1, "")                                          \
    TEXT(CUSTODIA, 10, "")                                             \
    TEXT(CUSTODIA_INV, 3, "custodia_inv")                              \
    TEXT(DESCRIPCION_CUSTODIA, 60, "nombre_custodia")                  \
    DATE(Fecha_Pago, "fecha_pago")                                     \
    NUMBER(Num_Inscripcion, "num_inscripcion")                         \
    DATE(Fecha_Inscripcion, "fecha_inscripcion")                       \
    TEXT(Activo_Calce, 3, "activo_calce")                              \
    TEXT(Con_Descriptor, 3, "con_descriptor")                          \
    TEXT(Relacionado, 2, "relacionado")                                \
    TEXT(clasificacion_inversion, 1, "clasificacion_inversion")        \
    NUMBER(valor_inicial_pacto, "")                                    \
    NUMBER(valor_pactado, "")                                          \
    NUMBER(valor_pacto, "")                                            \
    TEXT(Codigo_Agente, 4, "")                                         \
    NUMBER(Finalidad_1, "")                                            \
    TEXT(Finalidad_2, 1, "")                                           \
    TEXT(Tipo_Deudor, 1, "")                                           \
    NUMBER(Monto_Dividendo, "")                                        \
    NUMBER(Dividendo_Final, "")                                        \
    NUMBER(Tasacion_um, "")                                            \
    NUMBER(Tasacion_mc, "")                                            \
    DATE(Fecha_Tasacion, "")                                           \
    NUMBER(Saldo_Insoluto_um, "")                                      \
    NUMBER(Saldo_Insoluto_mc, "")                                      \
    NUMBER(Spread_emision, "")                                         \
    TEXT(Rut_Deudor, 10, "")                                           \
    TEXT(Nombre_Deudor, 30, "")                                        \
    NUMBER(Porcen_Participa, "")                                       \
    NUMBER(Monto_Prestamo, "")                                         \
    NUMBER(Tir_Mdo, "")                                                \
    TEXT(Susceptible_Custodia, 1, "susceptibles_de_custodia")          \
    TEXT(PAIS_EMISOR, 2, "")                                           \
    TEXT(Rut_Deudor_MH_txt, 10, "")                                    \
    TEXT(Dv_Deudor_MH_txt, 10, "")                                     \
    TEXT(ENDOSO, 2, "")                                                \
    TEXT(TSA, 2, "TSA")                                                \
    TEXT(TASA_BASE, 12, "tasa_base")                                   \
    TEXT(METOD_CLASIF_VALORIZ_EEFF, 6, "METOD_CLASIF_VALORIZ_EEFF")    \
    TEXT(MODELO_VALORACION, 4, "MODELO_VALORACION")                    \
    TEXT(MODELO_PROPIO_DETERIORO, 2, "MODELO_PROPIO_DETERIORO")        \
    NUMBER(TASA_SIN_COSTO, "Tasa_Sin_Costo")                           \
    TEXT(TIPO_VENCIMIENTO, 2, "")                                      \
    NUMBER(VALOR_NOMINAL_ORIGINAL, "")                                 \
    NUMBER(PORCEN_VALOR_PAR, "")                                       \
    TEXT(CODIGO_ACTIVIDAD_ECONOMICA, 10, "CODIGO_ACTIVIDAD_ECONOMICA") \
    TEXT(GRUPO_ECONOMICO, 10, "GRUPO_ECONOMICO")                       \
    TEXT(FUENTE_PRECIOS, 13, "")                                       \
    NUMBER(RUT_FUENTE_PRECIO, "")                                      \
    TEXT(DV_RUT_FUENTE_PRECIO, 1, "")                                  \
    NUMBER(SALDO_PLAZO_CONTRATO, "")                                   \
    NUMBER(RUT_LIDER, "")                                              \
    TEXT(DV_RUT_LIDER, 1, "")                                          \
    TEXT(NOMBRE_LIDER, 60, "")                                         \
    TEXT(CRITERIO_VALORIZACION, 2, "CRITERIO_VALORIZACION")            \
    TEXT(COBERTURA, 5, "COBERTURA")                                    \
    TEXT(GARANTIA_ESTATAL, 1, "GARANTIA_ESTATAL")                      \
    TEXT(INCREMENTO_RIESGO, 1, "INCREMENTO_RIESGO")                    \
    NUMBER(PLAZO_AL_VENCIMIENTO, "PLAZO_AL_VENCIMIENTO")               \
    NUMBER(DURACION, "DURACION")                                       \
    NUMBER(TIPO_AMORTIZACION, "TIPO_AMORTIZACION")                     \
    TEXT(SUBYACENTE, 7, "SUBYACENTE")                                  \
    TEXT(EFECTO_PATRIMONIO, 2, "EFECTO_PATRIMONIO")                    \
    NUMBER(DEUDA_GARANTIA_OTOR, "")                                    \
    NUMBER(DEUDA_GARANTIA_PER, "")                                     \
    TEXT(CLASIFICACION_BCO_LIDER, 2, "")                               \
    TEXT(FIN_CLEAS, 1, "")                                            

struct B1WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_B1_WORK_COLUMNS)

    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
    void columnValues(std::vector<core::FieldValue>& values) const;
    void reset();  // every column back to its empty value
};

}  // namespace circular1835
