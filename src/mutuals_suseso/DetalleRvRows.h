#pragma once
// A row of the SUSESO equity movements of a period: one purchase, maturity, sale or drawing item.

#include "core/WorkRow.h"
#include "core/db/WorkTable.h"

namespace mutuals_suseso {

#define SUS_DETALLE_RV_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                          \
    TEXT(CARTERA, 10, "")                          \
    DATE(FECHA_PROCESO, "")                        \
    TEXT(TIPO_FONDO, 1, "")                        \
    TEXT(FOLIO_INTERNO, 10, "")                    \
    NUMBER(ITEM_OMD, "")                           \
    DATE(FECHA_OPERACION, "")                      \
    TEXT(TIPO_OPERACION, 2, "")                    \
    TEXT(RUT_EMISOR, 11, "")                       \
    TEXT(RUN_FONDO, 11, "")                        \
    TEXT(INSTRUMENTO, 10, "")                      \
    TEXT(NEMOTECNICO, 60, "")                      \
    TEXT(SERIE, 10, "")                            \
    NUMBER(VALOR_NOMINAL, "")                      \
    TEXT(MONEDA_INSTRUM, 6, "")                    \
    NUMBER(VALOR_OPERACION_MC, "")                 \
    NUMBER(PRECIO_UNITARIO, "")                    \
    TEXT(PROHIBICION, 1, "")                       \
    TEXT(RELACIONADO, 2, "")                       \
    TEXT(CLASIF_RIESGO, 15, "")

struct SusDetalleRvRow {
    XJV_WORK_ROW_MEMBERS(SUS_DETALLE_RV_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

}  // namespace mutuals_suseso
