#include "svci/SvciRows.h"

namespace svci {

XJV_WORK_ROW_DEFINE(SvciStockRfIntRow, SVCI_STOCK_RF_INT_COLUMNS, "YQ_SVCI_STOCK_RF_INT")
XJV_WORK_ROW_DEFINE(SvciTablaDesarrolloRow, SVCI_TABLA_DESARROLLO_COLUMNS, "YQ_SVCI_TABLA_DESARROLLO")

}  // namespace svci
