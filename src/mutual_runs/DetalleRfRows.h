#pragma once
// A row of the SUSESO fixed-income movements of a period: one purchase, maturity, sale or drawing
// item. The folio keeps the 15 characters of the operations' folios.

#include "mutual_runs/RunRow.h"

namespace mutual_runs {

// The columns the SUSESO and SVCI movement tables share, from the issue date to the base rate.
#define DETALLE_RF_VALUE_COLUMNS(TEXT, NUMBER, DATE) \
    DATE(FECHA_EMISION, "")                          \
    NUMBER(VALOR_NOMINAL, "")                        \
    TEXT(MONEDA_INSTRUM, 10, "")                     \
    TEXT(PROHIBICION, 1, "")                         \
    TEXT(CON_DESCRIPTOR, 1, "")                      \
    TEXT(RELACIONADO, 2, "")                         \
    TEXT(CLASIF_RIESGO, 15, "")                      \
    NUMBER(PORC_VALOR_PAR, "")                       \
    NUMBER(TIR_COMPRA, "")                           \
    NUMBER(VALOR_PRESENTE_MC, "")                    \
    NUMBER(VALOR_OPERACION_MC, "")                   \
    DATE(FECHA_VENCIMIENTO, "")                      \
    DATE(FECHA_PAGO, "")                             \
    TEXT(TIPO_NOMINALES, 1, "")                      \
    NUMBER(TASA_EMISION, "")                         \
    TEXT(TASA_BASE, 8, "")

#define SUS_DETALLE_RF_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                          \
    TEXT(CARTERA, 10, "")                          \
    DATE(FECHA_PROCESO, "")                        \
    TEXT(TIPO_FONDO, 1, "")                        \
    TEXT(FOLIO_INTERNO, 15, "")                    \
    NUMBER(ITEM_OMD, "")                           \
    DATE(FECHA_OPERACION, "")                      \
    TEXT(TIPO_OPERACION, 2, "")                    \
    TEXT(RUT_EMISOR, 11, "")                       \
    TEXT(INSTRUMENTO, 10, "")                      \
    TEXT(NEMOTECNICO, 30, "")                      \
    TEXT(SERIE, 10, "")                            \
    DETALLE_RF_VALUE_COLUMNS(TEXT, NUMBER, DATE)   \
    TEXT(FOLIO_INTERNO_ORIG, 10, "")

MUTUAL_RUN_ROW(SusDetalleRfRow, SUS_DETALLE_RF_COLUMNS);

}  // namespace mutual_runs
