#include "mutuals_suseso/StockRfRows.h"

namespace mutuals_suseso {

XJV_WORK_ROW_DEFINE(SusStockRfRow, SUS_STOCK_RF_COLUMNS, "YQ_SUS_STOCK_RF")
XJV_WORK_ROW_DEFINE(SvciStockRfRow, SVCI_STOCK_RF_COLUMNS, "YQ_SVCI_STOCK_RF")

}  // namespace mutuals_suseso
