#include "mutuals_suseso/Circular3717Rows.h"

namespace mutuals_suseso {

XJV_WORK_ROW_DEFINE(Sup3717Row, SUP_3717_COLUMNS, "YQ_SUP_3717")

}  // namespace mutuals_suseso
