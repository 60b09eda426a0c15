#include "circular1835/b13/B13WorkRow.h"

#include "core/db/WorkTable.h"

namespace circular1835 {

XJV_WORK_ROW_DEFINE(B13WorkRow, XJV_B13_WORK_COLUMNS, "YQ_SUP_1835_B13")

}  // namespace circular1835
