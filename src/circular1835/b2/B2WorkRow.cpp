#include "circular1835/b2/B2WorkRow.h"

#include "core/db/WorkTable.h"

namespace circular1835 {

XJV_WORK_ROW_DEFINE(B2WorkRow, XJV_B2_WORK_COLUMNS, "YQ_SUP_1835_B2")
XJV_WORK_ROW_DEFINE_COLUMN_VALUES(B2WorkRow, XJV_B2_WORK_COLUMNS)

}  // namespace circular1835
