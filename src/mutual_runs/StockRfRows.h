#pragma once
// The result rows of the fixed-income stock: the SUSESO table and the SVCI table, which repeats the
// SUSESO row with the paying issuer, the equivalence codes and the groups.

#include "mutual_runs/RunRow.h"

namespace mutual_runs {

// The columns both tables share, from the issue date on.
#define STOCK_RF_VALUE_COLUMNS(TEXT, NUMBER, DATE) \
    DATE(FECHA_EMISION, "")                        \
    NUMBER(VALOR_NOMINAL, "")                      \
    TEXT(MONEDA_INSTRUM, 10, "")                   \
    TEXT(PROHIBICION, 1, "")                       \
    TEXT(INST_VENCIDO, 1, "")                      \
    TEXT(OPCION_PREPAGO, 1, "")                    \
    DATE(FECHA_PREPAGO, "")                        \
    TEXT(CON_DESCRIPTOR, 1, "")                    \
    TEXT(RELACIONADO, 2, "")                       \
    TEXT(CLASIF_RIESGO, 15, "")                    \
    DATE(FECHA_VENCIMIENTO, "")                    \
    TEXT(TIPO_NOMINALES, 1, "")                    \
    NUMBER(TASA_EMISION, "")                       \
    TEXT(TASA_BASE, 8, "")                         \
    NUMBER(PORC_VALOR_PAR, "")                     \
    NUMBER(VALOR_COMPRA_MC, "")                    \
    NUMBER(TIR_COMPRA, "")                         \
    NUMBER(VALOR_PTE_COMPRA_UM, "")                \
    NUMBER(VALOR_PTE_COMPRA_MC, "")                \
    NUMBER(TASA_MERCADO, "")                       \
    NUMBER(VALOR_PTE_MDO_MC, "")                   \
    NUMBER(VALOR_CONTABLE_MC, "")                  \
    TEXT(CUSTODIA_INV, 3, "")                      \
    TEXT(NOMBRE_CUSTODIO, 60, "")                  \
    TEXT(SUSCEPTIBLE_CUSTODIA, 1, "")              \
    NUMBER(DURATION, "")                           \
    NUMBER(DURATION_MOD, "")                       \
    NUMBER(TIR_LVA, "")                            \
    NUMBER(TIR_RA, "")

// The row's key: company, portfolio, closing and fund type.
#define STOCK_RF_KEY_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                        \
    TEXT(Cartera, 10, "")                        \
    DATE(FECHA_PROCESO, "")                      \
    TEXT(TIPO_FONDO, 1, "")

#define STOCK_RF_OPERATION_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Folio_interno, 10, "")                        \
    NUMBER(Item_OMD, "")                               \
    DATE(FECHA_OPERACION, "")                          \
    DATE(FECHA_PAGO, "")

#define SUS_STOCK_RF_COLUMNS(TEXT, NUMBER, DATE)   \
    STOCK_RF_KEY_COLUMNS(TEXT, NUMBER, DATE)       \
    STOCK_RF_OPERATION_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(RUT_EMISOR, 11, "")                       \
    TEXT(INSTRUMENTO, 10, "")                      \
    TEXT(NEMOTECNICO, 30, "")                      \
    TEXT(SERIE, 10, "")                            \
    STOCK_RF_VALUE_COLUMNS(TEXT, NUMBER, DATE)

MUTUAL_RUN_ROW(SusStockRfRow, SUS_STOCK_RF_COLUMNS);

// The issuer, instrument, ticker and series of an SVCI fixed-income row, as held and in the
// supervisor's codes (the stock and the movements alike).
#define SVCI_RF_INSTRUMENT_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMISOR, 10, "")                               \
    TEXT(RUT_EMISOR, 11, "")                           \
    TEXT(TIPO_INSTRUMENTO, 10, "")                     \
    TEXT(INSTRUMENTO, 10, "")                          \
    TEXT(INSTRUMENTO_EQUIV, 10, "")                    \
    TEXT(NEMOTECNICO, 30, "")                          \
    TEXT(NEMOTECNICO_EQUIV, 30, "")                    \
    TEXT(SERIE, 10, "")                                \
    TEXT(SERIE_EQUIV, 10, "")

#define SVCI_STOCK_RF_COLUMNS(TEXT, NUMBER, DATE)  \
    STOCK_RF_KEY_COLUMNS(TEXT, NUMBER, DATE)       \
    TEXT(TRANSACCION, 30, "")                      \
    STOCK_RF_OPERATION_COLUMNS(TEXT, NUMBER, DATE) \
    SVCI_RF_INSTRUMENT_COLUMNS(TEXT, NUMBER, DATE) \
    STOCK_RF_VALUE_COLUMNS(TEXT, NUMBER, DATE)     \
    TEXT(GRUPO_EMPRESARIAL, 10, "")                \
    TEXT(GRUPO_EMPRESARIAL_EQUIV, 30, "")          \
    TEXT(GRUPO_CIRCULAR, 2, "")

MUTUAL_RUN_ROW(SvciStockRfRow, SVCI_STOCK_RF_COLUMNS);

}  // namespace mutual_runs
