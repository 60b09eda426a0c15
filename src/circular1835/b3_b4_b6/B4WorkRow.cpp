#include "circular1835/b3_b4_b6/B4WorkRow.h"

#include "core/db/WorkTable.h"

namespace circular1835 {

XJV_WORK_ROW_DEFINE(B4WorkRow, XJV_B4_WORK_COLUMNS, "YQ_SUP_1835_B4")

}  // namespace circular1835
