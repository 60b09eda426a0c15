#pragma once
// A row of the notes of Circular 3717: a position of the closing with its current or non-current
// side filled.

#include "mutual_runs/RunRow.h"

namespace mutuals_suseso {

#define SUP_3717_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(NOTA, 1, "")                        \
    TEXT(EMPRESA, 10, "")                    \
    TEXT(CARTERA, 10, "")                    \
    TEXT(TRANSACCION, 10, "")                \
    TEXT(FOLIO_INTERNO, 20, "")              \
    NUMBER(ITEM_OMD, "")                     \
    DATE(FECHA_CIERRE, "")                   \
    TEXT(EMISOR, 10, "")                     \
    TEXT(INSTRUMENTO, 10, "")                \
    TEXT(SERIE, 20, "")                      \
    TEXT(NEMOTECNICO, 30, "")                \
    TEXT(MONEDA, 15, "")                     \
    NUMBER(TASA, "")                         \
    NUMBER(PLAZO_AL_VCTO, "")                \
    NUMBER(PLAZO_AL_VCTO_NOCORR, "")         \
    NUMBER(CAPITAL_RESIDUAL_CORR, "")        \
    NUMBER(CAPITAL_RESIDUAL_NOCORR, "")      \
    NUMBER(REAJUSTE_CORR, "")                \
    NUMBER(REAJUSTE_NOCORR, "")              \
    NUMBER(VARIACION_TC_CORR, "")            \
    NUMBER(VARIACION_TC_NOCORR, "")          \
    NUMBER(INTERES_DEVENGADO_CORR, "")       \
    NUMBER(INTERES_DEVENGADO_NOCORR, "")     \
    NUMBER(VALOR_PTE_ACT_CORR, "")           \
    NUMBER(VALOR_PTE_ACT_NOCORR, "")         \
    NUMBER(VALOR_PTE_TOTAL, "")

MUTUAL_RUN_ROW(Sup3717Row, SUP_3717_COLUMNS);

}  // namespace mutuals_suseso
