#include "mutual_runs/StockRfRows.h"

namespace mutual_runs {

XJV_WORK_ROW_DEFINE(SusStockRfRow, SUS_STOCK_RF_COLUMNS, "YQ_SUS_STOCK_RF")
XJV_WORK_ROW_DEFINE(SvciStockRfRow, SVCI_STOCK_RF_COLUMNS, "YQ_SVCI_STOCK_RF")

}  // namespace mutual_runs
