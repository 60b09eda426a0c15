#include "mutuals_suseso/DetalleRfRows.h"

namespace mutuals_suseso {

XJV_WORK_ROW_DEFINE(SusDetalleRfRow, SUS_DETALLE_RF_COLUMNS, "YQ_SUS_DETALLE_RF")

}  // namespace mutuals_suseso
