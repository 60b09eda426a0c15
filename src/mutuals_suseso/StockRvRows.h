#pragma once
// A row of the SUSESO equity stock: an open purchase lot or a valued position of the closing.

#include "mutual_runs/EquityStockRows.h"

namespace mutuals_suseso {

// The keys of a SUSESO equity row, the stock's and the movements' alike.
#define SUS_RV_KEY_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                      \
    TEXT(CARTERA, 10, "")                      \
    DATE(FECHA_PROCESO, "")                    \
    TEXT(TIPO_FONDO, 1, "")                    \
    TEXT(FOLIO_INTERNO, 10, "")                \
    NUMBER(ITEM_OMD, "")

#define SUS_STOCK_RV_COLUMNS(TEXT, NUMBER, DATE) \
    SUS_RV_KEY_COLUMNS(TEXT, NUMBER, DATE)       \
    DATE(FECHA_OPERACION, "")                    \
    DATE(FECHA_PAGO, "")                         \
    TEXT(RUT_EMISOR, 11, "")                     \
    TEXT(RUN_FONDO, 11, "")                      \
    TEXT(INSTRUMENTO, 10, "")                    \
    TEXT(NEMOTECNICO, 60, "")                    \
    TEXT(SERIE, 10, "")                          \
    EQUITY_STOCK_VALUE_COLUMNS(TEXT, NUMBER, DATE)

MUTUAL_RUN_ROW(SusStockRvRow, SUS_STOCK_RV_COLUMNS);

}  // namespace mutuals_suseso
