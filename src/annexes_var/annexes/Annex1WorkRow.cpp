#include "annexes_var/annexes/Annex1WorkRow.h"

#include "core/db/WorkTable.h"

namespace annexes_var {

XJV_WORK_ROW_DEFINE(Annex1WorkRow, XJV_ANEXO1_WORK_COLUMNS, "YQ_SUP_1122_ANEXO1")

}  // namespace annexes_var
