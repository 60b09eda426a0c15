#pragma once
// A row of the SVCI fixed-income operations of a period: one maturity, purchase, sale or draw item.

#include "mutual_runs/DetalleRfRows.h"
#include "mutual_runs/StockRfRows.h"

namespace svci {

#define SVCI_DETALLE_RF_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                           \
    TEXT(CARTERA, 10, "")                           \
    DATE(FECHA_PROCESO, "")                         \
    TEXT(TIPO_FONDO, 1, "")                         \
    TEXT(TRANSACCION, 15, "")                       \
    TEXT(FOLIO_INTERNO, 15, "")                     \
    NUMBER(ITEM_OMD, "")                            \
    DATE(FECHA_OPERACION, "")                       \
    TEXT(TIPO_OPERACION, 2, "")                     \
    SVCI_RF_INSTRUMENT_COLUMNS(TEXT, NUMBER, DATE)  \
    DETALLE_RF_VALUE_COLUMNS(TEXT, NUMBER, DATE)    \
    TEXT(GRUPO_EMPRESARIAL, 10, "")                 \
    TEXT(GRUPO_EMPRESARIAL_EQUIV, 20, "")           \
    TEXT(GRUPO_CIRCULAR, 2, "")                     \
    TEXT(FOLIO_INTERNO_ORIG, 10, "")

MUTUAL_RUN_ROW(SvciDetalleRfRow, SVCI_DETALLE_RF_COLUMNS);

}  // namespace svci
