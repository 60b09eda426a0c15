#pragma once
// The typed rows of the SSN stock: the work row of a holding (YQ_SSN_TEMP_POSICION) and the
// classified row of the result (YQ_SSN_POSICION), each generated from its column table.

#include "core/WorkRow.h"

namespace argentina::ssn {

#define SSN_STOCK_WORK_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(PID, 20, "")                              \
    DATE(FECHA_CREACION, "")                       \
    TEXT(TIPO_LIQ, 1, "")                          \
    TEXT(EMPRESA, 10, "")                          \
    TEXT(TIPO_CONVERSION, 20, "")                  \
    TEXT(MONEDA_CONVERSION, 15, "")                \
    TEXT(TRANSACCION, 10, "")                      \
    TEXT(FOLIO_INTERNO, 20, "")                    \
    NUMBER(ITEM_OMD, "")                           \
    TEXT(EMISOR, 10, "")                           \
    TEXT(INSTRUMENTO, 10, "")                      \
    TEXT(SERIE, 20, "")                            \
    TEXT(NEMOTECNICO, 30, "")                      \
    TEXT(CARTERA, 10, "")                          \
    NUMBER(VALOR_NOMINAL, "")                      \
    NUMBER(MARKET_VALUE, "")                       \
    TEXT(MONEDA_INSTRUM, 15, "")                   \
    DATE(DATE_ACQUIRED, "")                        \
    TEXT(MOTIVO, 10, "")                           \
    TEXT(TIPO_INSTRUMENTO, 2, "")                  \
    TEXT(CUSTODIA_DESTINO, 10, "")                 \
    NUMBER(VALOR_FINANCIERO, "")

struct StockWorkRow {
    XJV_WORK_ROW_MEMBERS(SSN_STOCK_WORK_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

#define SSN_STOCK_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                     \
    TEXT(CARTERA, 10, "")                     \
    DATE(FECHA_DE_CIERRE, "")                 \
    DATE(FECHA_CIERRE_ANTERIOR, "")           \
    DATE(FECHA_INICIO_ANTERIOR, "")           \
    TEXT(TIPO_CONVERSION, 20, "")             \
    TEXT(MONEDA_CONVERSION, 15, "")           \
    TEXT(MONEDA_CONVERSION_INFORME, 15, "")   \
    TEXT(TRANSACCION, 10, "")                 \
    TEXT(FOLIO_INTERNO, 20, "")               \
    NUMBER(ITEM_OMD, "")                      \
    TEXT(EMISOR, 10, "")                      \
    TEXT(INSTRUMENTO, 10, "")                 \
    TEXT(SERIE, 20, "")                       \
    TEXT(NEMOTECNICO, 30, "")                 \
    NUMBER(Valor_Nominal, "")                 \
    NUMBER(Market_Value, "")                  \
    DATE(Date_Acquired, "")                   \
    TEXT(MOTIVO, 10, "")                      \
    TEXT(TIPO_INSTRUMENTO, 2, "")             \
    TEXT(TIPO_VALUACION_XJV, 10, "")          \
    TEXT(CUSTODIA, 10, "")                    \
    NUMBER(VALOR_NOMINAL_CPA, "")             \
    NUMBER(VALOR_INVERTIDO_CPA_UM, "")        \
    NUMBER(VALOR_INVERTIDO_CPA_MC, "")        \
    TEXT(TIPO_DE_OPERACION, 1, "")            \
    TEXT(TIPO_DE_ESPECIE, 2, "")              \
    TEXT(CODIGO_SSN, 20, "")                  \
    NUMBER(CANTIDAD_TOTAL, "")                \
    NUMBER(CANTIDAD_REAL, "")                 \
    TEXT(CODIGO_AFECTACION, 3, "")            \
    TEXT(TIPO_VALUACION, 1, "")               \
    NUMBER(CON_COTIZACION, "")                \
    NUMBER(LIBRE_DISPONIBILIDAD, "")          \
    NUMBER(PERTENECE_GRUPO_ECON, "")          \
    NUMBER(ES_ART_RET_AFJP, "")               \
    NUMBER(PREVISION_DESVALORIZACION, "")     \
    NUMBER(VALOR_CONTABLE, "")                \
    DATE(FECHA_PASE_VT, "")                   \
    TEXT(PRECIO_PASE_VT, 30, "")              \
    NUMBER(EN_CUSTODIA, "")                   \
    NUMBER(FINANCIERO, "")                    \
    TEXT(VALOR_COTIZACION_TP, 30, "")

struct StockRow {
    XJV_WORK_ROW_MEMBERS(SSN_STOCK_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

}  // namespace argentina::ssn
