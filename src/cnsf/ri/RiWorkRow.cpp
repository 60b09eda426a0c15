#include "cnsf/ri/RiWorkRow.h"

#include "core/db/WorkTable.h"

namespace cnsf {

XJV_WORK_ROW_DEFINE(RiWorkRow, CNSF_RI_COLUMNS, "YQ_MEXICO_VAR_RI")

}  // namespace cnsf
