#pragma once
// The typed rows of the SSN weekly operations: the GAAP movement they are computed from (a
// purchase of part 3, a sale of parts 4 and 5), and their result rows (YQ_SSN_COMPRAS,
// YQ_SSN_VENTAS). A purchase keeps each text to its column's width; a sale keeps every text whole.

#include "core/WorkRow.h"

namespace argentina::ssn {

// A text kept whole: no code or name of the movements comes near it.
#define SSN_WHOLE 4000

#define SSN_GAAP_OPERATION_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, SSN_WHOLE, "")                       \
    DATE(FECHA_DE_CIERRE, "")                          \
    DATE(FECHA_CIERRE_ANTERIOR, "")                    \
    DATE(FECHA_INICIO_ANTERIOR, "")                    \
    TEXT(TIPO_CONVERSION, SSN_WHOLE, "")               \
    TEXT(MONEDA_CONVERSION, SSN_WHOLE, "")             \
    TEXT(Transaccion, SSN_WHOLE, "")                   \
    TEXT(Folio_Interno, SSN_WHOLE, "")                 \
    NUMBER(Item_OMD, "")                               \
    TEXT(Emisor, SSN_WHOLE, "")                        \
    TEXT(Instrumento, SSN_WHOLE, "")                   \
    TEXT(Serie, SSN_WHOLE, "")                         \
    TEXT(Nemotecnico, SSN_WHOLE, "")                   \
    TEXT(Cartera, SSN_WHOLE, "")                       \
    NUMBER(Valor_Nominal, "")                          \
    DATE(Date_Acquired, "")                            \
    TEXT(TIPO_INSTRUMENTO, SSN_WHOLE, "")              \
    TEXT(MONEDA_INSTRUM, SSN_WHOLE, "")                \
    DATE(SETTLEMENT_DATE, "")                          \
    TEXT(MOTIVO, SSN_WHOLE, "")

#define SSN_GAAP_SALE_COLUMNS(TEXT, NUMBER, DATE)  \
    SSN_GAAP_OPERATION_COLUMNS(TEXT, NUMBER, DATE) \
    DATE(DISPOSAL_DATE, "")                        \
    TEXT(TRANSACCION_COMPRA, SSN_WHOLE, "")        \
    TEXT(FOLIO_INTERNO_COMPRA, SSN_WHOLE, "")      \
    NUMBER(ITEM_OMD_COMPRA, "")

struct GaapPurchaseRow {
    XJV_WORK_ROW_MEMBERS(SSN_GAAP_OPERATION_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

struct GaapSaleRow {
    XJV_WORK_ROW_MEMBERS(SSN_GAAP_SALE_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

// The key and the codes of both result tables, in their insert order up to the reason code; 'W'
// gives the purchase's width of a text, or 0 for a sale's whole text.
#define SSN_OPERATION_KEY_COLUMNS(TEXT, NUMBER, DATE, W) \
    TEXT(EMPRESA, W(10), "")                             \
    DATE(FECHA_DE_CIERRE, "")                            \
    DATE(FECHA_CIERRE_ANTERIOR, "")                      \
    DATE(FECHA_INICIO_ANTERIOR, "")                      \
    TEXT(TIPO_CONVERSION, W(30), "")                     \
    TEXT(MONEDA_CONVERSION, W(15), "")                   \
    TEXT(MONEDA_CONVERSION_INFORME, W(15), "")           \
    TEXT(TRANSACCION, W(10), "")                         \
    TEXT(FOLIO_INTERNO, W(15), "")                       \
    NUMBER(ITEM_OMD, "")                                 \
    TEXT(EMISOR, W(10), "")                              \
    TEXT(INSTRUMENTO, W(10), "")                         \
    TEXT(SERIE, W(30), "")                               \
    TEXT(NEMOTECNICO, W(30), "")                         \
    TEXT(TIPO_VALUACION_XJV, W(10), "")                  \
    TEXT(MOTIVO, W(10), "")                              \
    TEXT(CARTERA, W(10), "")

#define SSN_PURCHASE_WIDTH(w) w
#define SSN_SALE_WIDTH(w) SSN_WHOLE

#define SSN_COMPRA_COLUMNS(TEXT, NUMBER, DATE)                        \
    SSN_OPERATION_KEY_COLUMNS(TEXT, NUMBER, DATE, SSN_PURCHASE_WIDTH) \
    TEXT(TIPO_DE_OPERACION, 1, "")                                    \
    TEXT(TIPO_DE_ESPECIE, 2, "")                                      \
    TEXT(CODIGO_SSN, 20, "")                                          \
    NUMBER(CANTIDAD_ESPECIES, "")                                     \
    TEXT(CODIGO_AFECTACION, 3, "")                                    \
    TEXT(TIPO_VALUACION, 1, "")                                       \
    DATE(FECHA_DE_MOVIMIENTO, "")                                     \
    TEXT(PRECIO_COMPRA, 20, "")                                       \
    DATE(FECHA_LIQUIDACION, "")

struct CompraRow {
    XJV_WORK_ROW_MEMBERS(SSN_COMPRA_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

#define SSN_VENTA_COLUMNS(TEXT, NUMBER, DATE)                     \
    SSN_OPERATION_KEY_COLUMNS(TEXT, NUMBER, DATE, SSN_SALE_WIDTH) \
    TEXT(TRANSACCION_COMPRA, SSN_WHOLE, "")                       \
    TEXT(FOLIO_INTERNO_COMPRA, SSN_WHOLE, "")                     \
    NUMBER(ITEM_OMD_COMPRA, "")                                   \
    TEXT(TIPO_DE_OPERACION, SSN_WHOLE, "")                        \
    TEXT(TIPO_DE_ESPECIE, SSN_WHOLE, "")                          \
    TEXT(CODIGO_SSN, SSN_WHOLE, "")                               \
    NUMBER(CANTIDAD_ESPECIES, "")                                 \
    TEXT(CODIGO_AFECTACION, SSN_WHOLE, "")                        \
    TEXT(TIPO_VALUACION, SSN_WHOLE, "")                           \
    DATE(FECHA_DE_MOVIMIENTO, "")                                 \
    DATE(FECHA_PASE_VT, "")                                       \
    TEXT(PRECIO_PASE_VT, SSN_WHOLE, "")                           \
    DATE(FECHA_LIQUIDACION, "")                                   \
    NUMBER(PRECIO_VENTA, "")

struct VentaRow {
    XJV_WORK_ROW_MEMBERS(SSN_VENTA_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

}  // namespace argentina::ssn
