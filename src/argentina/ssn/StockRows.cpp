#include "argentina/ssn/StockRows.h"

#include "core/db/WorkTable.h"

namespace argentina::ssn {

XJV_WORK_ROW_DEFINE(StockWorkRow, SSN_STOCK_WORK_COLUMNS, "YQ_SSN_TEMP_POSICION")
XJV_WORK_ROW_DEFINE(StockRow, SSN_STOCK_COLUMNS, "YQ_SSN_POSICION")

}  // namespace argentina::ssn
