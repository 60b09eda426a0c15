#include "argentina/ssn/OperationRows.h"

#include "core/db/WorkTable.h"

namespace argentina::ssn {

XJV_WORK_ROW_DEFINE(GaapPurchaseRow, SSN_GAAP_OPERATION_COLUMNS, "YQ_GAAP_DPART3")
XJV_WORK_ROW_DEFINE(GaapSaleRow, SSN_GAAP_SALE_COLUMNS, "YQ_GAAP_DPART4")
XJV_WORK_ROW_DEFINE(CompraRow, SSN_COMPRA_COLUMNS, "YQ_SSN_COMPRAS")
XJV_WORK_ROW_DEFINE(VentaRow, SSN_VENTA_COLUMNS, "YQ_SSN_VENTAS")

}  // namespace argentina::ssn
