#pragma once
// A row of the SUSESO equity stock: an open purchase lot or a valued position of the closing.

#include "core/WorkRow.h"
#include "core/db/WorkTable.h"

namespace mutuals_suseso {

#define SUS_STOCK_RV_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                        \
    TEXT(CARTERA, 10, "")                        \
    DATE(FECHA_PROCESO, "")                      \
    TEXT(TIPO_FONDO, 1, "")                      \
    TEXT(FOLIO_INTERNO, 10, "")                  \
    NUMBER(ITEM_OMD, "")                         \
    DATE(FECHA_OPERACION, "")                    \
    DATE(FECHA_PAGO, "")                         \
    TEXT(RUT_EMISOR, 11, "")                     \
    TEXT(RUN_FONDO, 11, "")                      \
    TEXT(INSTRUMENTO, 10, "")                    \
    TEXT(NEMOTECNICO, 60, "")                    \
    TEXT(SERIE, 10, "")                          \
    NUMBER(VALOR_NOMINAL, "")                    \
    TEXT(MONEDA_INSTRUM, 6, "")                  \
    NUMBER(PRECIO_MERCADO, "")                   \
    NUMBER(VALOR_MERCADO_MC, "")                 \
    NUMBER(VALOR_CONTABLE_MC, "")                \
    TEXT(PROHIBICION, 1, "")                     \
    TEXT(CUSTODIA_INV, 3, "")                    \
    TEXT(NOMBRE_CUSTODIO, 60, "")                \
    TEXT(SUSCEPTIBLE_CUSTODIA, 1, "")            \
    TEXT(RELACIONADO, 2, "")                     \
    TEXT(CLASIF_RIESGO, 15, "")                  \
    NUMBER(BETA, "")

struct SusStockRvRow {
    XJV_WORK_ROW_MEMBERS(SUS_STOCK_RV_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

}  // namespace mutuals_suseso
