#include "circular1835/b12_b14/B12WorkRow.h"

#include "core/db/WorkTable.h"

namespace circular1835 {

XJV_WORK_ROW_DEFINE(B12WorkRow, XJV_B12_WORK_COLUMNS, "YQ_SUP_1835_B12")

}  // namespace circular1835
