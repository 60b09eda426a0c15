#pragma once
// The result rows of the SVCI foreign fixed-income stock and of the development tables.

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

}  // namespace svci
