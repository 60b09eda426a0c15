#pragma once
// The result rows of the SVCI foreign fixed-income stock, the development tables and the national
// and foreign equity stock.

#include "core/WorkRow.h"
#include "core/db/WorkTable.h"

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

struct SvciStockRfIntRow {
    XJV_WORK_ROW_MEMBERS(SVCI_STOCK_RF_INT_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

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

struct SvciTablaDesarrolloRow {
    XJV_WORK_ROW_MEMBERS(SVCI_TABLA_DESARROLLO_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

#define SVCI_STOCK_RV_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                         \
    TEXT(Cartera, 10, "")                         \
    DATE(FECHA_PROCESO, "")                       \
    TEXT(TIPO_FONDO, 1, "")                       \
    TEXT(TRANSACCION, 10, "")                     \
    TEXT(FOLIO_INTERNO, 10, "")                   \
    NUMBER(ITEM_OMD, "")                          \
    DATE(FECHA_OPERACION, "")                     \
    DATE(FECHA_PAGO, "")                          \
    TEXT(RUT_EMISOR, 11, "")                      \
    TEXT(RUN_FONDO, 11, "")                       \
    TEXT(INSTRUMENTO, 10, "")                     \
    TEXT(NEMOTECNICO, 20, "")                     \
    TEXT(NEMOTECNICO_EQUIV, 60, "")               \
    TEXT(SERIE, 20, "")                           \
    TEXT(SERIE_EQUIV, 20, "")                     \
    NUMBER(VALOR_NOMINAL, "")                     \
    TEXT(MONEDA_INSTRUM, 6, "")                   \
    NUMBER(PRECIO_MERCADO, "")                    \
    NUMBER(VALOR_MERCADO_MC, "")                  \
    NUMBER(VALOR_CONTABLE_MC, "")                 \
    TEXT(PROHIBICION, 1, "")                      \
    TEXT(CUSTODIA_INV, 3, "")                     \
    TEXT(NOMBRE_CUSTODIO, 60, "")                 \
    TEXT(SUSCEPTIBLE_CUSTODIA, 1, "")             \
    TEXT(RELACIONADO, 2, "")                      \
    TEXT(CLASIF_RIESGO, 15, "")                   \
    NUMBER(BETA, "")                              \
    TEXT(GRUPO_EMPRESARIAL, 20, "")               \
    TEXT(GRUPO_EMPRESARIAL_EQUIV, 10, "")         \
    TEXT(GRUPO_CIRCULAR, 10, "")

struct SvciStockRvRow {
    XJV_WORK_ROW_MEMBERS(SVCI_STOCK_RV_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

#define SVCI_STOCK_RV_INT_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                             \
    TEXT(Cartera, 10, "")                             \
    DATE(FECHA_PROCESO, "")                           \
    TEXT(TIPO_FONDO, 1, "")                           \
    TEXT(TRANSACCION, 10, "")                         \
    TEXT(FOLIO_INTERNO, 10, "")                       \
    NUMBER(ITEM_OMD, "")                              \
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

struct SvciStockRvIntRow {
    XJV_WORK_ROW_MEMBERS(SVCI_STOCK_RV_INT_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

}  // namespace svci
