#pragma once
// The rows of Annexes 1 and 2 of Circular 1122 as the tables YQ_SUP_1122_ANEXO1 and _ANEXO2 hold
// them: the same columns, and the outstanding nominal in Annex 1 only.

#include "core/WorkRow.h"

// clang-format off
#define XJV_ANEXO_DEUDA_WORK_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                \
    TEXT(Cartera, 10, "")                \
    TEXT(Transaccion, 10, "")            \
    TEXT(Folio_interno, 15, "")          \
    NUMBER(Item_OMD, "")                 \
    DATE(FECHA_PROCESO, "")              \
    TEXT(Rut_txt, 9, "")                 \
    TEXT(Dv_txt, 1, "")                  \
    TEXT(Cuenta_Fecu, 7, "")             \
    TEXT(Emisor, 10, "")                 \
    TEXT(Instrumento, 10, "")            \
    TEXT(Serie, 30, "")                  \
    TEXT(Nemotecnico, 30, "")            \
    DATE(Fecha_Emision, "")              \
    DATE(Fecha_Compra, "")               \
    NUMBER(Plazo_Vcto, "")               \
    NUMBER(Valor_Nominal, "")            \
    TEXT(Moneda_Instrum, 15, "")         \
    TEXT(Moneda_Equiv, 2, "")            \
    NUMBER(Valor_Invertido_MC, "")       \
    NUMBER(Tir_Cpa, "")                  \
    NUMBER(Valor_Pte_MC_Cpa, "")         \
    NUMBER(Tir_Mdo, "")                  \
    NUMBER(Valor_Pte_MC_Mdo, "")         \
    NUMBER(Valor_Final_MC, "")           \
    TEXT(Prohibicion, 1, "")             \
    TEXT(Clasif_Riesgo_Cpa, 10, "")      \
    TEXT(Clasif_Riesgo_Cierre, 10, "")   \
    TEXT(Sujeto_Pacto, 1, "")            \
    TEXT(Clasif_Inv, 10, "")             \
    TEXT(Tipo_Instrum, 2, "")            \
    NUMBER(Ajuste_Mercado, "")           \
    TEXT(CUSTODIA, 10, "")               \
    TEXT(CUSTODIA_INV, 3, "")            \
    TEXT(INSTRUMENTO_EQUIV, 10, "")      \
    TEXT(TIPO_FONDO, 3, "")              \
    TEXT(PAIS, 2, "")

#define XJV_ANEXO1_WORK_COLUMNS(TEXT, NUMBER, DATE) \
    XJV_ANEXO_DEUDA_WORK_COLUMNS(TEXT, NUMBER, DATE) \
    NUMBER(Nominal_Vigente, "")
// clang-format on

namespace annexes_var {

struct Annex1WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_ANEXO1_WORK_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

struct Annex2WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_ANEXO_DEUDA_WORK_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;

    // Annex 2 derives its rows with the steps of Annex 1 and keeps the columns it shares.
    static Annex2WorkRow of(const Annex1WorkRow& row);
};

}  // namespace annexes_var
