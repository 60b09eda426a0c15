#include "svci/SvciDetalleRfRows.h"

namespace svci {

XJV_WORK_ROW_DEFINE(SvciDetalleRfRow, SVCI_DETALLE_RF_COLUMNS, "YQ_SVCI_DETALLE_RF")

}  // namespace svci
