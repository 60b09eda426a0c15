#pragma once
// The work row of file B13: the work table YQ_SUP_1835_B13's columns in their order, each with its
// kind, width and the detail record's field it feeds.

#include "core/DateTime.h"
#include "core/WorkRow.h"

namespace circular1835 {

#define XJV_B13_WORK_COLUMNS(TEXT, NUMBER, DATE)                           \
    TEXT(EMPRESA, 10, "")                                                  \
    TEXT(CARTERA, 10, "")                                                  \
    DATE(FECHA_PROCESO, "")                                                \
    TEXT(TIPO_INSTRUMENTO, 10, "TIPO_INSTRUMENTO")                         \
    TEXT(ROL, 11, "ROL")                                                   \
    TEXT(COMUNA, 11, "COMUNA")                                             \
    TEXT(NOMBRE_ARREN_DEUDOR, 60, "NOMBRE_ARREN_DEUDOR")                   \
    NUMBER(RUT_ARREN_DEUDOR, "RUT_ARREN_DEUDOR")                           \
    TEXT(DV_ARREN_DEUDOR, 1, "DV_ARREN_DEUDOR")                            \
    NUMBER(CODIGO_ACT_ECONOMIC, "CODIGO_ACT_ECONOMIC")                     \
    TEXT(RELACION, 2, "RELACION")                                          \
    DATE(FECHA_VCTO_CONTRATO, "FECHA_VCTO_CONTRATO")                       \
    TEXT(CODIGO_IDENTIFICACION, 30, "CODIGO_IDENTIFICACION")               \
    NUMBER(FACTURACION_MES, "FACTURACION_MES")                             \
    NUMBER(RECAUDACION_MES_ACTUAL, "RECAUDACION_MES_ACTUAL")               \
    NUMBER(RECAUDACION_MESES_ANT, "RECAUDACION_MESES_ANT")                 \
    NUMBER(RECAUDACION_MES_TOTAL, "RECAUDACION_MES_TOTAL")                 \
    NUMBER(MONTO_SIN_MOROSIDAD, "MONTO_SIN_MOROSIDAD")                     \
    NUMBER(MOROSIDAD_MENOR_30_DIAS, "MOROSIDAD_MENOR_30_DIAS")             \
    NUMBER(MOROSIDAD_ENTRE_30_60_DIAS, "MOROSIDAD_ENTRE_30_60_DIAS")       \
    NUMBER(MOROSIDAD_ENTRE_60_90_DIAS, "MOROSIDAD_ENTRE_60_90_DIAS")       \
    NUMBER(MOROSIDAD_ENTRE_90_180_DIAS, "MOROSIDAD_ENTRE_90_180_DIAS")     \
    NUMBER(MOROSIDAD_ENTRE_180_1_ANO, "MOROSIDAD_ENTRE_180_1_ANO")         \
    NUMBER(MOROSIDAD_MAYOR_A_1_2_ANOS, "MOROSIDAD_MAYOR_A_1_2_ANOS")       \
    NUMBER(MOROSIDAD_MAYOR_A_2_3_ANOS, "MOROSIDAD_MAYOR_A_2_3_ANOS")       \
    NUMBER(MOROSIDAD_MAYOR_A_3_4_ANOS, "MOROSIDAD_MAYOR_A_3_4_ANOS")       \
    NUMBER(MOROSIDAD_MAYOR_A_4_ANOS, "MOROSIDAD_MAYOR_A_4_ANOS")           \
    NUMBER(MOROSIDAD_TOTAL, "MOROSIDAD_TOTAL")                             \
    NUMBER(PROVISION_INCOBRABILIDAD, "PROVISION_INCOBRABILIDAD")           \
    TEXT(TIPO_BIEN_RAIZ, 12, "TIPO_BIEN_RAIZ")                             \
    NUMBER(NUMERO_CUOTAS_VENCIDAS, "NUMERO_CUOTAS_VENCIDAS")               \
    TEXT(CARACTE_REPROGRAMACION, 3, "CARACTE_REPROGRAMACION")              \
    NUMBER(MONTO_TOTAL_REPROGRAMACION, "MONTO_TOTAL_REPROGRAMACION")       \
    NUMBER(TOTAL_M2_DISPONIBLES_ARRIENDO, "TOTAL_M2_DISPONIBLES_ARRIENDO") \
    NUMBER(TOTAL_M2_EN_ARRIENDO, "TOTAL_M2_EN_ARRIENDO")                   \
    NUMBER(TOTAL_M2_NO_ARRENDADOS, "TOTAL_M2_NO_ARRENDADOS")               \
    TEXT(TIPO_CONTRATO, 2, "TIPO_CONTRATO")                                \
    NUMBER(VALOR_M2_ARRIENDO, "VALOR_M2_ARRIENDO")                         \
    NUMBER(VALOR_M2_ESPERADO, "VALOR_M2_ESPERADO")                         \
    NUMBER(DEUDA_CAPITAL_INT_DEVEN_UM, "DEUDA_CAPITAL_INT_DEVEN_UM")       \
    NUMBER(DEUDA_CAPITAL_INT_DEVEN_MC, "DEUDA_CAPITAL_INT_DEVEN_MC")       \
    TEXT(FOLIO_INTERNO, 15, "")                                            \
    NUMBER(ITEM_OMD, "")

struct B13WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_B13_WORK_COLUMNS)

    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
    void reset() { *this = B13WorkRow{}; }
};

}  // namespace circular1835
