#include "circular1835/b1/B1WorkRow.h"

#include "core/db/WorkTable.h"

namespace circular1835 {

XJV_WORK_ROW_DEFINE(B1WorkRow, XJV_B1_WORK_COLUMNS, "YQ_SUP_1835_B1")
XJV_WORK_ROW_DEFINE_COLUMN_VALUES(B1WorkRow, XJV_B1_WORK_COLUMNS)

}  // namespace circular1835
