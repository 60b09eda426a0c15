#pragma once
// The row of the CI catalogue as YQ_MEXICO_CI keeps it: the 19 report columns, then the keys of
// the position it came from.

#include "core/WorkRow.h"

namespace cnsf {

// clang-format off
#define CNSF_CI_COLUMNS(TEXT, NUMBER, DATE)   \
    TEXT(TIPO_DE_COMPANIA, 10, "")             \
    TEXT(CLAVE_DE_COMPANIA, 10, "")            \
    DATE(FECHA_DE_REPORTE, "")                 \
    TEXT(CLAVE_DEL_EMISOR, 30, "")             \
    TEXT(TIPO_DE_VALOR, 30, "")                \
    TEXT(SERIE, 30, "")                        \
    TEXT(CLAVE_DE_LA_MONEDA, 30, "")           \
    TEXT(TIPO_DE_EMISOR, 10, "")               \
    DATE(FECHA_DE_EMISION, "")                 \
    DATE(FECHA_DE_VENCIMIENTO, "")             \
    NUMBER(VALOR_NOMINAL, "")                  \
    TEXT(TIPO_DE_MODELO, 10, "")               \
    NUMBER(TASA_CUPON, "")                     \
    TEXT(PLAZO_DEL_CUPON, 20, "")              \
    TEXT(CLAVE_TASA_REFERENCIA, 20, "")        \
    NUMBER(SOBRETASA, "")                      \
    NUMBER(CUPON_VIGENTE, "")                  \
    NUMBER(TASA_DEL_CUPON_VIGENTE, "")         \
    NUMBER(ULTIMO_CUPON_PAGADO, "")            \
    TEXT(EMPRESA_XJV, 10, "")                  \
    TEXT(TRANSACCION_XJV, 10, "")              \
    TEXT(FOLIO_INTERNO_XJV, 20, "")            \
    NUMBER(ITEM_OMD_XJV, "")                   \
    TEXT(NENMOTECNMICO_XJV, 30, "")            \
    TEXT(EMISOR_XJV, 10, "")                   \
    TEXT(INSTRUMENTO_XJV, 10, "")              \
    TEXT(SERIE_XJV, 20, "")
// clang-format on

struct CiWorkRow {
    XJV_WORK_ROW_MEMBERS(CNSF_CI_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

}  // namespace cnsf
