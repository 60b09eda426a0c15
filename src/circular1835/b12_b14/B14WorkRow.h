#pragma once
// The work row of file B14: the work table YQ_SUP_1835_B14's columns in their order, each with its
// kind, width and the detail record's field it feeds.

#include "core/DateTime.h"
#include "core/WorkRow.h"

namespace circular1835 {

#define XJV_B14_WORK_COLUMNS(TEXT, NUMBER, DATE)                             \
    TEXT(EMPRESA, 10, "")                                                    \
    TEXT(CARTERA, 10, "")                                                    \
    DATE(FECHA_PROCESO, "")                                                  \
    NUMBER(RUT_CONTRAPARTE_NACIONAL, "RUT_CONTRAPARTE_NACIONAL")             \
    TEXT(DV_CONTRAPARTE_NACIONAL, 1, "DV_CONTRAPARTE_NACIONAL")              \
    TEXT(LEI_CONTRAPARTE_EXTRANJERA, 20, "LEI_CONTRAPARTE_EXTRANJERA")       \
    TEXT(NOMBRE_CONTRAPARTE_GARANTIA, 100, "NOMBRE_CONTRAPARTE_GARANTIA")    \
    TEXT(NACION_CONTRAPARTE_GARANTIA, 2, "NACION_CONTRAPARTE_GARANTIA")      \
    TEXT(RELACIONADO, 2, "RELACIONADO")                                      \
    TEXT(POSICION_COMPANIA, 2, "POSICION_COMPANIA")                          \
    TEXT(TIPO_GARANTIA, 2, "TIPO_GARANTIA")                                  \
    TEXT(IDENTIFICADOR_GARANTIA, 14, "IDENTIFICADOR_GARANTIA")               \
    TEXT(TIPO_ACTIVO_EN_GARANTIA, 10, "TIPO_ACTIVO_EN_GARANTIA")             \
    NUMBER(FOLIO_INSTRU_GARANTIA, "FOLIO_INSTRU_GARANTIA")                   \
    NUMBER(ITEM_INSTRU_GARANTIA, "ITEM_INSTRU_GARANTIA")                     \
    NUMBER(VALOR_NOMINAL_INSTRU_GARANTIA, "VALOR_NOMINAL_INSTRU_GARANTIA")   \
    TEXT(CODIGO_IDENTI_INSTRU_GARANTIA, 30, "CODIGO_IDENTI_INSTRU_GARANTIA") \
    TEXT(MONEDA_DENOMI_ACTIVO_GARANTIA, 6, "MONEDA_DENOMI_ACTIVO_GARANTIA")  \
    TEXT(CLASIF_RIESGO_PAIS, 4, "CLASIF_RIESGO_PAIS")                        \
    NUMBER(VALOR_CONTAB_ACTIVO_GARAN_UM, "VALOR_CONTAB_ACTIVO_GARAN_UM")     \
    NUMBER(VALOR_CONTAB_ACTIVO_GARAN_MC, "VALOR_CONTAB_ACTIVO_GARAN_MC")     \
    NUMBER(VALOR_RAZO_ACTIVO_GARAN_UM, "VALOR_RAZO_ACTIVO_GARAN_UM")         \
    NUMBER(VALOR_RAZO_ACTIVO_GARAN_MC, "VALOR_RAZO_ACTIVO_GARAN_MC")         \
    NUMBER(CUENTA_EEFF_REGISTRO_GARANTIA, "CUENTA_EEFF_REGISTRO_GARANTIA")   \
    TEXT(CONTRAPARTE, 10, "")                                                \
    TEXT(CLASIF_RIESGO, 10, "")                                              \
    TEXT(ORIGEN, 10, "")

struct B14WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_B14_WORK_COLUMNS)

    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
    void reset() { *this = B14WorkRow{}; }
};

}  // namespace circular1835
