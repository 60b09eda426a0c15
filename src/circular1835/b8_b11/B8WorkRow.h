#pragma once
// The work row of file B8: the work table YQ_SUP_1835_B8's columns in their order, each with its
// kind, width and the detail record's field it feeds, from which the typed record, its binding into
// the work-table writer and its reading back are generated.

#include "core/DateTime.h"
#include "core/WorkRow.h"

namespace circular1835 {

// name, width (texts), the field of the detail layout the column feeds ("" none)
#define XJV_B8_WORK_COLUMNS(TEXT, NUMBER, DATE)              \
    TEXT(EMPRESA, 10, "")                                    \
    TEXT(CARTERA, 10, "")                                    \
    DATE(FECHA_PROCESO, "")                                  \
    TEXT(TIPO_INVERSION, 3, "TIPO_INVERSION")                \
    NUMBER(VALOR_FINAL, "VALOR_FINAL")                       \
    NUMBER(VALOR_RTPR, "VALOR_RTPR")                         \
    NUMBER(VALOR_NO_RTPR, "VALOR_NO_RTPR")                   \
    NUMBER(VALOR_COSTO_AMORTIZADO, "VALOR_COSTO_AMORTIZADO") \
    NUMBER(VALOR_RAZONABLE, "VALOR_RAZONABLE")               \
    NUMBER(VALOR_EEFF, "VALOR_EEFF")                         \
    NUMBER(VALOR_CUI, "VALOR_CUI")                           \
    NUMBER(VALOR_OTRCLA, "VALOR_OTRCLA")                     \
    NUMBER(VALOR_FILIAL, "VALOR_FILIAL")                     \
    NUMBER(VALOR_COLIGADA, "VALOR_COLIGADA")                 \
    TEXT(INGRESO_MANUAL, 1, "")

struct B8WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_B8_WORK_COLUMNS)

    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
    void reset() { *this = B8WorkRow{}; }
};

// The codes whose whole value is not representative of technical reserves and risk capital; with
// 'dl1092' (the company's implication "DL1092") "Z30" is representative.
bool b8NotRepresentative(const QString& tipoInversion, bool dl1092);

}  // namespace circular1835
