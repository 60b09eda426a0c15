#pragma once
// A row of the SUSESO equity movements of a period: one purchase, maturity, sale or drawing item.

#include "mutuals_suseso/StockRvRows.h"

namespace mutuals_suseso {

#define SUS_DETALLE_RV_COLUMNS(TEXT, NUMBER, DATE) \
    SUS_RV_KEY_COLUMNS(TEXT, NUMBER, DATE)         \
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

MUTUAL_RUN_ROW(SusDetalleRvRow, SUS_DETALLE_RV_COLUMNS);

}  // namespace mutuals_suseso
