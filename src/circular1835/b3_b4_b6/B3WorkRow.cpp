#include "circular1835/b3_b4_b6/B3WorkRow.h"

#include "core/db/WorkTable.h"

namespace circular1835 {

XJV_WORK_ROW_DEFINE(B3WorkRow, XJV_B3_WORK_COLUMNS, "YQ_SUP_1835_B3")

}  // namespace circular1835
