#include "circular1835/b5/B5WorkRows.h"

#include "core/db/WorkTable.h"

namespace circular1835::b5 {

XJV_WORK_ROW_DEFINE(B5FixedVariableRow, XJV_B5_2_WORK_COLUMNS, "YQ_SUP_1835_B5_2")
XJV_WORK_ROW_DEFINE(B5SharesRow, XJV_B5_3_WORK_COLUMNS, "YQ_SUP_1835_B5_3")
XJV_WORK_ROW_DEFINE(B5RealEstateRow, XJV_B5_4_WORK_COLUMNS, "YQ_SUP_1835_B5_4")

}  // namespace circular1835::b5
