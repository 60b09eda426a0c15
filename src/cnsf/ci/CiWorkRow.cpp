#include "cnsf/ci/CiWorkRow.h"

#include "core/db/WorkTable.h"

namespace cnsf {

XJV_WORK_ROW_DEFINE(CiWorkRow, CNSF_CI_COLUMNS, "YQ_MEXICO_CI")

}  // namespace cnsf
