#pragma once
// The computation of Annex 3 of Circular 1122 into YQ_SUP_1122_ANEXO3: the equity holdings valued
// at a process date (fund shares and the instruments excluded for the annex left out), one row per
// company, portfolio and ticker, with their row errors.

#include "annexes_var/annexes/Annex1Compute.h"
#include "core/WorkRow.h"

// clang-format off
#define XJV_ANEXO3_WORK_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                \
    TEXT(Cartera, 10, "")                \
    DATE(FECHA_PROCESO, "")              \
    TEXT(Nemotecnico, 30, "")            \
    TEXT(Rut_txt, 9, "")                 \
    TEXT(Dv_txt, 1, "")                  \
    TEXT(Cuenta_Fecu, 7, "")             \
    TEXT(Emisor, 10, "")                 \
    TEXT(Instrumento, 10, "")            \
    TEXT(Serie, 30, "")                  \
    TEXT(Tipo_Instrum, 2, "")            \
    NUMBER(Unidades, "")                 \
    NUMBER(Pres_Bursatil, "")            \
    NUMBER(Valor_Costo, "")              \
    NUMBER(Valor_Libro, "")              \
    NUMBER(Valor_Bursatil, "")           \
    NUMBER(Provision, "")                \
    NUMBER(Valor_Final, "")              \
    TEXT(Prohibicion, 1, "")             \
    TEXT(Clasif_Riesgo_Cpa, 10, "")      \
    TEXT(Clasif_Riesgo_Cierre, 10, "")   \
    TEXT(CUSTODIA, 10, "")               \
    TEXT(CUSTODIA_INV, 3, "")            \
    TEXT(INSTRUMENTO_EQUIV, 10, "")      \
    TEXT(TIPO_FONDO, 3, "")              \
    TEXT(PAIS, 2, "")
// clang-format on

namespace annexes_var {

struct Annex3WorkRow {
    XJV_WORK_ROW_MEMBERS(XJV_ANEXO3_WORK_COLUMNS)
    static const core::WorkTable& table();
    void bindInto(core::WorkTableWriter& writer) const;
    void readFrom(const core::WorkTableReader& reader);
    void recordValues(core::RecordValues& values) const;
};

// The run and guarantees of the Annex 1 computation, over the equity valuation of the date.
AnnexOutcome computeAnnex3(const Annex1Inputs& in, AnnexErrorList& errores, core::Progress& progress);

}  // namespace annexes_var
