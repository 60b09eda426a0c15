#include "circular1835/b3_b4_b6/B6WorkRow.h"

#include "core/db/WorkTable.h"

namespace circular1835 {

XJV_WORK_ROW_DEFINE(B6WorkRow, XJV_B6_WORK_COLUMNS, "YQ_SUP_1835_B6")

}  // namespace circular1835
