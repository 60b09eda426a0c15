#pragma once
// The rows of the SVCI equity operations: the run's work rows (purchases of the period and parts of
// its sales, before the supervisor's codes) and the stored result rows.

#include "mutual_runs/RunRow.h"

namespace svci {

// Its column order is the table's own: the purchases go in by one insert from a selection.
#define SVCI_TMP_OPER_RV_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                            \
    TEXT(CARTERA, 10, "")                            \
    TEXT(TRANSACCION, 10, "")                        \
    TEXT(FOLIO_INTERNO, 20, "")                      \
    NUMBER(ITEM_OMD, "")                             \
    DATE(FECHA_OPERACION, "")                        \
    TEXT(TIPO_OPERACION, 2, "")                      \
    TEXT(EMISOR, 10, "")                             \
    TEXT(INSTRUMENTO, 10, "")                        \
    TEXT(NEMOTECNICO, 20, "")                        \
    TEXT(SERIE, 20, "")                              \
    NUMBER(VALOR_NOMINAL, "")                        \
    TEXT(MONEDA_INSTRUM, 15, "")                     \
    TEXT(PROHIBICION, 1, "")                         \
    TEXT(RELACIONADO, 2, "")                         \
    TEXT(CLASIF_RIESGO, 15, "")                      \
    NUMBER(VALOR_OPERACION, "")                      \
    DATE(FECHA_VENCIMIENTO, "")                      \
    DATE(FECHA_PAGO, "")                             \
    NUMBER(PRECIO_UNITARIO, "")                      \
    NUMBER(PID, "")                                  \
    DATE(FECHA_CREACION, "")                         \
    TEXT(TRANSACCION_COMPRA, 10, "")                 \
    TEXT(FOLIO_INTERNO_COMPRA, 20, "")               \
    NUMBER(ITEM_OMD_COMPRA, "")                      \
    NUMBER(VALOR_NOMINAL_COMPRA, "")                 \
    NUMBER(VALOR_OPERACION_PROPOR, "")

MUTUAL_RUN_ROW(SvciTmpOperRvRow, SVCI_TMP_OPER_RV_COLUMNS);

#define SVCI_OPERACION_RV_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                             \
    TEXT(CARTERA, 10, "")                             \
    DATE(FECHA_PROCESO, "")                           \
    TEXT(TIPO_FONDO, 1, "")                           \
    TEXT(TRANSACCION, 10, "")                         \
    TEXT(FOLIO_INTERNO, 20, "")                       \
    NUMBER(ITEM_OMD, "")                              \
    DATE(FECHA_OPERACION, "")                         \
    TEXT(TIPO_OPERACION, 2, "")                       \
    DATE(FECHA_PAGO, "")                              \
    TEXT(RUT_EMISOR, 11, "")                          \
    TEXT(RUN_FONDO, 11, "")                           \
    TEXT(INSTRUMENTO, 10, "")                         \
    TEXT(INSTRUMENTO_EQUIV, 10, "")                   \
    TEXT(NEMOTECNICO, 20, "")                         \
    TEXT(NEMOTECNICO_EQUIV, 60, "")                   \
    TEXT(SERIE, 20, "")                               \
    TEXT(SERIE_EQUIV, 20, "")                         \
    NUMBER(VALOR_NOMINAL, "")                         \
    TEXT(MONEDA_INSTRUM, 6, "")                       \
    NUMBER(PRECIO_UNITARIO, "")                       \
    NUMBER(VALOR_OPERACION, "")                       \
    TEXT(PROHIBICION, 1, "")                          \
    TEXT(RELACIONADO, 2, "")                          \
    TEXT(CLASIF_RIESGO, 15, "")                       \
    TEXT(GRUPO_EMPRESARIAL, 20, "")                   \
    TEXT(GRUPO_EMPRESARIAL_EQUIV, 10, "")             \
    TEXT(GRUPO_CIRCULAR, 10, "")                      \
    TEXT(TRANSACCION_COMPRA, 10, "")                  \
    TEXT(FOLIO_INTERNO_COMPRA, 20, "")                \
    NUMBER(ITEM_OMD_COMPRA, "")                       \
    NUMBER(VALOR_NOMINAL_COMPRA, "")                  \
    NUMBER(VALOR_OPERACION_PROPOR, "")

MUTUAL_RUN_ROW(SvciOperacionRvRow, SVCI_OPERACION_RV_COLUMNS);

}  // namespace svci
