#pragma once
// A row of the SVCI fixed-income operations of a period: one maturity, purchase, sale or draw item.

#include "core/WorkRow.h"
#include "core/db/WorkTable.h"

namespace svci {

#define SVCI_DETALLE_RF_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                           \
    TEXT(CARTERA, 10, "")                           \
    DATE(FECHA_PROCESO, "")                         \
    TEXT(TIPO_FONDO, 1, "")                         \
    TEXT(TRANSACCION, 15, "")                       \
    TEXT(FOLIO_INTERNO, 15, "")                     \
    NUMBER(ITEM_OMD, "")                            \
    DATE(FECHA_OPERACION, "")                       \
    TEXT(TIPO_OPERACION, 2, "")                     \
    TEXT(EMISOR, 10, "")                            \
    TEXT(RUT_EMISOR, 11, "")                        \
    TEXT(TIPO_INSTRUMENTO, 10, "")                  \
    TEXT(INSTRUMENTO, 10, "")                       \
    TEXT(INSTRUMENTO_EQUIV, 10, "")                 \
    TEXT(NEMOTECNICO, 30, "")                       \
    TEXT(NEMOTECNICO_EQUIV, 30, "")                 \
    TEXT(SERIE, 10, "")                             \
    TEXT(SERIE_EQUIV, 10, "")                       \
    DATE(FECHA_EMISION, "")                         \
    NUMBER(VALOR_NOMINAL, "")                       \
    TEXT(MONEDA_INSTRUM, 10, "")                    \
    TEXT(PROHIBICION, 1, "")                        \
    TEXT(CON_DESCRIPTOR, 1, "")                     \
    TEXT(RELACIONADO, 2, "")                        \
    TEXT(CLASIF_RIESGO, 15, "")                     \
    NUMBER(PORC_VALOR_PAR, "")                      \
    NUMBER(TIR_COMPRA, "")                          \
    NUMBER(VALOR_PRESENTE_MC, "")                   \
    NUMBER(VALOR_OPERACION_MC, "")                  \
    DATE(FECHA_VENCIMIENTO, "")                     \
    DATE(FECHA_PAGO, "")                            \
    TEXT(TIPO_NOMINALES, 1, "")                     \
    NUMBER(TASA_EMISION, "")                        \
    TEXT(TASA_BASE, 8, "")                          \
    TEXT(GRUPO_EMPRESARIAL, 10, "")                 \
    TEXT(GRUPO_EMPRESARIAL_EQUIV, 20, "")           \
    TEXT(GRUPO_CIRCULAR, 2, "")                     \
    TEXT(FOLIO_INTERNO_ORIG, 10, "")

struct SvciDetalleRfRow {
    XJV_WORK_ROW_MEMBERS(SVCI_DETALLE_RF_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

}  // namespace svci
