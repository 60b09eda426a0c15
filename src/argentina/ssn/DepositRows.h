#pragma once
// The typed rows of the SSN fixed-term deposits and deferred-payment cheques: the GAAP part-1
// holding they are computed from, and their result rows (YQ_SSN_PLAZO_FIJO,
// YQ_SSN_CHEQUE_PAGO_DIFERIDO), each generated from its column table.

#include "core/WorkRow.h"

namespace argentina::ssn {

#define SSN_GAAP_HOLDING_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                            \
    DATE(FECHA_DE_CIERRE, "")                        \
    DATE(FECHA_CIERRE_ANTERIOR, "")                  \
    DATE(FECHA_INICIO_ANTERIOR, "")                  \
    TEXT(TIPO_CONVERSION, 20, "")                    \
    TEXT(MONEDA_CONVERSION, 15, "")                  \
    TEXT(Transaccion, 10, "")                        \
    TEXT(Folio_Interno, 20, "")                      \
    NUMBER(Item_OMD, "")                             \
    TEXT(Emisor, 10, "")                             \
    TEXT(Instrumento, 10, "")                        \
    TEXT(Serie, 20, "")                              \
    TEXT(Nemotecnico, 30, "")                        \
    TEXT(Cartera, 10, "")                            \
    NUMBER(Valor_Nominal, "")                        \
    NUMBER(Market_Value, "")                         \
    DATE(Date_Acquired, "")                          \
    TEXT(MOTIVO, 10, "")                             \
    TEXT(TIPO_INSTRUMENTO, 2, "")                    \
    TEXT(CUSTODIA_DESTINO, 10, "")                   \
    DATE(FECHA_EMISION, "")                          \
    DATE(FECHA_VENCIMIENTO, "")                      \
    TEXT(MONEDA_INSTRUM, 15, "")                     \
    NUMBER(TASA_EMISION, "")

struct GaapHoldingRow {
    XJV_WORK_ROW_MEMBERS(SSN_GAAP_HOLDING_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

// The holding's key columns, the first fifteen of both result tables.
#define SSN_DEPOSIT_KEY_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                           \
    DATE(FECHA_DE_CIERRE, "")                       \
    DATE(FECHA_CIERRE_ANTERIOR, "")                 \
    DATE(FECHA_INICIO_ANTERIOR, "")                 \
    TEXT(TIPO_CONVERSION, 20, "")                   \
    TEXT(MONEDA_CONVERSION, 15, "")                 \
    TEXT(MONEDA_CONVERSION_INFORME, 15, "")         \
    TEXT(TRANSACCION, 10, "")                       \
    TEXT(FOLIO_INTERNO, 20, "")                     \
    NUMBER(ITEM_OMD, "")                            \
    TEXT(EMISOR, 10, "")                            \
    TEXT(INSTRUMENTO, 10, "")                       \
    TEXT(SERIE, 20, "")                             \
    TEXT(NEMOTECNICO, 30, "")                       \
    TEXT(CARTERA, 10, "")

#define SSN_PLAZO_FIJO_COLUMNS(TEXT, NUMBER, DATE) \
    SSN_DEPOSIT_KEY_COLUMNS(TEXT, NUMBER, DATE)    \
    NUMBER(Valor_Nominal, "")                      \
    NUMBER(Market_Value, "")                       \
    DATE(Date_Acquired, "")                        \
    TEXT(MOTIVO, 10, "")                           \
    TEXT(TIPO_INSTRUMENTO, 2, "")                  \
    TEXT(CUSTODIA, 10, "")                         \
    TEXT(TIPO_DE_PLAZO_FIJO, 12, "")               \
    TEXT(BIC, 12, "")                              \
    TEXT(CDF, 20, "")                              \
    DATE(FECHA_CONSTITUCION, "")                   \
    DATE(FECHA_VENCIMIENTO, "")                    \
    TEXT(MONEDA_ORIGEN, 15, "")                    \
    NUMBER(VALOR_NOMINAL_MON_ORIGEN, "")           \
    NUMBER(VALOR_NOMINAL_MON_CONVER, "")           \
    NUMBER(PERTENECE_GRUPO_ECON, "")               \
    NUMBER(LIBRE_DISPONIBILIDAD, "")               \
    NUMBER(EN_CUSTODIA, "")                        \
    TEXT(CODIGO_AFECTACION, 3, "")                 \
    TEXT(TIPO_TASA, 1, "")                         \
    TEXT(TASA, 30, "")                             \
    NUMBER(CONCRE_CON_TIT_DEUDA_PUB, "")           \
    TEXT(CODIGO_SSN, 20, "")                       \
    NUMBER(VALOR_CONTABLE, "")                     \
    NUMBER(FINANCIERO, "")

struct PlazoFijoRow {
    XJV_WORK_ROW_MEMBERS(SSN_PLAZO_FIJO_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

#define SSN_CHEQUE_COLUMNS(TEXT, NUMBER, DATE)  \
    SSN_DEPOSIT_KEY_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(CODIGO_SGR, 3, "")                     \
    TEXT(CODIGO_CHEQUE, 16, "")                 \
    DATE(FECHA_EMISION, "")                     \
    DATE(FECHA_VENCIMIENTO, "")                 \
    TEXT(MONEDA_INSTRUM, 15, "")                \
    TEXT(MONEDA, 3, "")                         \
    NUMBER(VALOR_NOMINAL_MON_ORIGEN, "")        \
    NUMBER(VALOR_NOMINAL, "")                   \
    NUMBER(VALOR_ADQUISICION_MON_ORIGEN, "")    \
    NUMBER(VALOR_ADQUISICION, "")               \
    NUMBER(PERTENECE_GRUPO_ECON, "")            \
    TEXT(MOTIVO, 10, "")                        \
    NUMBER(LIBRE_DISPONIBILIDAD, "")            \
    TEXT(CUSTODIA, 10, "")                      \
    NUMBER(EN_CUSTODIA, "")                     \
    TEXT(CODIGO_AFECTACION, 3, "")              \
    TEXT(TIPO_TASA, 1, "")                      \
    TEXT(TASA, 30, "")                          \
    NUMBER(MARKET_VALUE, "")                    \
    NUMBER(VALOR_CONTABLE, "")                  \
    NUMBER(FINANCIERO, "")                      \
    DATE(FECHA_ADQUISICION, "")

struct ChequeRow {
    XJV_WORK_ROW_MEMBERS(SSN_CHEQUE_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

// A fixed-term deposit constituted in the period, from a purchase of part 3.
#define SSN_CONSTITUCION_COLUMNS(TEXT, NUMBER, DATE) \
    SSN_DEPOSIT_KEY_COLUMNS(TEXT, NUMBER, DATE)      \
    NUMBER(Valor_Nominal, "")                        \
    DATE(Date_Acquired, "")                          \
    TEXT(MOTIVO, 10, "")                             \
    TEXT(TIPO_INSTRUMENTO, 2, "")                    \
    TEXT(CUSTODIA, 10, "")                           \
    TEXT(TIPO_DE_OPERACION, 1, "")                   \
    TEXT(TIPO_DE_PLAZO_FIJO, 12, "")                 \
    TEXT(BIC, 12, "")                                \
    TEXT(CDF, 20, "")                                \
    DATE(FECHA_CONSTITUCION, "")                     \
    DATE(FECHA_VENCIMIENTO, "")                      \
    TEXT(MONEDA_ORIGEN, 15, "")                      \
    NUMBER(VALOR_NOMINAL_MON_ORIGEN, "")             \
    NUMBER(VALOR_NOMINAL_MON_CONVER, "")             \
    TEXT(CODIGO_AFECTACION, 3, "")                   \
    TEXT(TIPO_TASA, 1, "")                           \
    TEXT(TASA, 30, "")                               \
    NUMBER(CONCRE_CON_TIT_DEUDA_PUB, "")             \
    TEXT(CODIGO_SSN, 20, "")

struct ConstitucionRow {
    XJV_WORK_ROW_MEMBERS(SSN_CONSTITUCION_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

}  // namespace argentina::ssn
