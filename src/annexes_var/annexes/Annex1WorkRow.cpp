#include "annexes_var/annexes/Annex1WorkRow.h"

#include "core/db/WorkTable.h"

namespace annexes_var {

XJV_WORK_ROW_DEFINE(Annex1WorkRow, XJV_ANEXO1_WORK_COLUMNS, "YQ_SUP_1122_ANEXO1")
XJV_WORK_ROW_DEFINE(Annex2WorkRow, XJV_ANEXO_DEUDA_WORK_COLUMNS, "YQ_SUP_1122_ANEXO2")

Annex2WorkRow Annex2WorkRow::of(const Annex1WorkRow& row) {
    Annex2WorkRow out;
#define XJV_ANEXO2_COPY_TEXT(name, width, field) out.name = row.name.str();
#define XJV_ANEXO2_COPY_VALUE(name, field) out.name = row.name;
    XJV_ANEXO_DEUDA_WORK_COLUMNS(XJV_ANEXO2_COPY_TEXT, XJV_ANEXO2_COPY_VALUE, XJV_ANEXO2_COPY_VALUE)
#undef XJV_ANEXO2_COPY_TEXT
#undef XJV_ANEXO2_COPY_VALUE
    return out;
}

}  // namespace annexes_var
