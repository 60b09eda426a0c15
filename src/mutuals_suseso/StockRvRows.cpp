#include "mutuals_suseso/StockRvRows.h"

namespace mutuals_suseso {

XJV_WORK_ROW_DEFINE(SusStockRvRow, SUS_STOCK_RV_COLUMNS, "YQ_SUS_STOCK_RV")

}  // namespace mutuals_suseso
