#pragma once
// The work row of file B11: YQ_SUP_1835_B11's columns in their order, one asset amount in UF per
// company, portfolio, instrument type and maturity tranche.

#include "core/DateTime.h"
#include "core/WorkRow.h"

namespace circular1835 {

#define XJV_B11_WORK_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                        \
    TEXT(CARTERA, 10, "")                        \
    DATE(FECHA_PROCESO, "")                      \
    TEXT(INSTRUMENTO, 10, "INSTRUMENTO")         \
    NUMBER(VALOR_VENCIMIENTO, "")                \
    TEXT(MONEDA, 3, "")                          \
    NUMBER(TRAMO, "")

struct B11WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_B11_WORK_COLUMNS)

    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
    void reset() { *this = B11WorkRow{}; }
};

// The tranche of a tranche code: its 6th and 7th characters ("TRAMO09" is 9); 0 when they are no
// tranche of the scheme (1 to 10).
int b11Tramo(const QString& codigoTramo);

}  // namespace circular1835
