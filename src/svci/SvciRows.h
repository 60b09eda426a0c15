#pragma once
// The result rows of the SVCI foreign fixed-income stock, the development tables and the national
// and foreign equity stock.

#include "mutual_runs/EquityStockRows.h"

namespace svci {

#define SVCI_STOCK_RF_INT_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                             \
    TEXT(Cartera, 10, "")                             \
    DATE(FECHA_PROCESO, "")                           \
    TEXT(TIPO_FONDO, 1, "")                           \
    TEXT(TRANSACCION, 10, "")                         \
    TEXT(Folio_interno, 10, "")                       \
    NUMBER(Item_OMD, "")                              \
    TEXT(TIPO_INSTRUMENTO, 10, "")                    \
    NUMBER(VALOR_NOMINAL, "")                         \
    TEXT(PAIS, 2, "")                                 \
    TEXT(EMISOR, 10, "")                              \
    TEXT(NOMBRE_EMISOR, 60, "")                       \
    TEXT(NEMOTECNICO, 30, "")                         \
    TEXT(NEMOTECNICO_EQUIV, 30, "")                   \
    TEXT(MONEDA_INSTRUM, 10, "")                      \
    DATE(FECHA_OPERACION, "")                         \
    DATE(FECHA_EMISION, "")                           \
    DATE(FECHA_COMPRA, "")                            \
    DATE(FECHA_VENCIMIENTO, "")                       \
    TEXT(TIPO_NOMINALES, 1, "")                       \
    TEXT(TRATAMIENTO, 2, "")                          \
    NUMBER(TASA_EMISION, "")                          \
    NUMBER(TASA_DE_INTERES, "")                       \
    TEXT(TASA_BASE, 10, "")                           \
    NUMBER(VALOR_COMPRA_MC, "")                       \
    NUMBER(TIR_COMPRA, "")                            \
    NUMBER(VALOR_PTE_COMPRA_MC, "")                   \
    NUMBER(TIR_MERCADO, "")                           \
    NUMBER(VALOR_RAZONABLE, "")                       \
    NUMBER(VALOR_FINAL, "")                           \
    TEXT(PROHIBICION, 1, "")                          \
    TEXT(CLASIF_RIESGO, 15, "")                       \
    TEXT(RELACIONADO, 2, "")                          \
    TEXT(CLASIFICACION_INVERSION, 1, "")              \
    TEXT(COBERTURA, 10, "")                           \
    TEXT(SUSCEPTIBLE_CUSTODIA, 1, "")                 \
    TEXT(CUSTODIO, 10, "")                            \
    TEXT(NOMBRE_CUSTODIO, 60, "")                     \
    TEXT(CLASIF_RIESGO_PAIS, 15, "")                  \
    TEXT(REGULADOR, 60, "")

MUTUAL_RUN_ROW(SvciStockRfIntRow, SVCI_STOCK_RF_INT_COLUMNS);

#define SVCI_TABLA_DESARROLLO_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                                 \
    DATE(FECHA_PROCESO, "")                               \
    TEXT(EMISOR, 10, "")                                  \
    TEXT(RUT_DEL_EMISOR, 10, "")                          \
    TEXT(INSTRUMENTO, 10, "")                             \
    TEXT(SERIE, 20, "")                                   \
    TEXT(NEMOTECNICO, 30, "")                             \
    TEXT(NEMOTECNICO_EQUIV, 60, "")                       \
    NUMBER(NRO_CUPON, "")                                 \
    DATE(FECHA_VCTO_CUPON, "")                            \
    NUMBER(INTERES, "")                                   \
    NUMBER(AMORTIZACION, "")                              \
    NUMBER(SALDO_INSOLUTO, "")

MUTUAL_RUN_ROW(SvciTablaDesarrolloRow, SVCI_TABLA_DESARROLLO_COLUMNS);

// The keys of an equity lot's row, alike in the national and foreign stocks.
#define SVCI_EQUITY_LOT_KEY_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                               \
    TEXT(Cartera, 10, "")                               \
    DATE(FECHA_PROCESO, "")                             \
    TEXT(TIPO_FONDO, 1, "")                             \
    TEXT(TRANSACCION, 10, "")                           \
    TEXT(FOLIO_INTERNO, 10, "")                         \
    NUMBER(ITEM_OMD, "")

#define SVCI_STOCK_RV_COLUMNS(TEXT, NUMBER, DATE)   \
    SVCI_EQUITY_LOT_KEY_COLUMNS(TEXT, NUMBER, DATE) \
    DATE(FECHA_OPERACION, "")                       \
    DATE(FECHA_PAGO, "")                            \
    TEXT(RUT_EMISOR, 11, "")                        \
    TEXT(RUN_FONDO, 11, "")                         \
    TEXT(INSTRUMENTO, 10, "")                       \
    TEXT(NEMOTECNICO, 20, "")                       \
    TEXT(NEMOTECNICO_EQUIV, 60, "")                 \
    TEXT(SERIE, 20, "")                             \
    TEXT(SERIE_EQUIV, 20, "")                       \
    EQUITY_STOCK_VALUE_COLUMNS(TEXT, NUMBER, DATE)  \
    TEXT(GRUPO_EMPRESARIAL, 20, "")                 \
    TEXT(GRUPO_EMPRESARIAL_EQUIV, 10, "")           \
    TEXT(GRUPO_CIRCULAR, 10, "")

MUTUAL_RUN_ROW(SvciStockRvRow, SVCI_STOCK_RV_COLUMNS);

#define SVCI_STOCK_RV_INT_COLUMNS(TEXT, NUMBER, DATE) \
    SVCI_EQUITY_LOT_KEY_COLUMNS(TEXT, NUMBER, DATE)   \
    TEXT(INSTRUMENTO, 10, "")                         \
    TEXT(INSTRUMENTO_EQUIV, 10, "")                   \
    TEXT(PAIS, 10, "")                                \
    TEXT(BOLSA, 10, "")                               \
    TEXT(RUT_ADMINISTRADORA, 12, "")                  \
    TEXT(RUN_FONDO, 11, "")                           \
    TEXT(NOMBRE_EMISOR, 60, "")                       \
    TEXT(NEMOTECNICO, 20, "")                         \
    TEXT(NEMOTECNICO_EQUIV, 60, "")                   \
    TEXT(SERIE, 20, "")                               \
    TEXT(SERIE_EQUIV, 20, "")                         \
    TEXT(MONEDA, 10, "")                              \
    TEXT(MONEDA_EQUIV, 6, "")                         \
    NUMBER(VALOR_NOMINAL, "")                         \
    NUMBER(VALOR_BURSATIL_UNI, "")                    \
    NUMBER(VALOR_BURSATIL, "")                        \
    NUMBER(VALOR_CUOTA, "")                           \
    NUMBER(VALOR_RAZONABLE, "")                       \
    TEXT(PROHIBICION, 1, "")                          \
    TEXT(CLASIF_RIESGO, 15, "")                       \
    TEXT(RELACIONADO, 2, "")                          \
    TEXT(CLASIFICACION_INV, 2, "")                    \
    TEXT(COBERTURA, 5, "")                            \
    TEXT(METOD_CLASIF_VALORIZ_EEFF, 6, "")            \
    TEXT(CRITERIO_VALORIZACION, 2, "")                \
    TEXT(MODELO_VALORACION, 2, "")                    \
    TEXT(CUSTODIA, 10, "")                            \
    TEXT(CUSTODIA_INV, 3, "")                         \
    TEXT(DESCRIPCION_CUSTODIA, 60, "")                \
    TEXT(CLASIF_RIESGO_PAIS, 4, "")                   \
    TEXT(REGULADOR, 60, "")

MUTUAL_RUN_ROW(SvciStockRvIntRow, SVCI_STOCK_RV_INT_COLUMNS);

}  // namespace svci
