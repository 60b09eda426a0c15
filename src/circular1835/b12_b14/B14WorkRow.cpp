#include "circular1835/b12_b14/B14WorkRow.h"

#include "core/db/WorkTable.h"

namespace circular1835 {

XJV_WORK_ROW_DEFINE(B14WorkRow, XJV_B14_WORK_COLUMNS, "YQ_SUP_1835_B14")

}  // namespace circular1835
