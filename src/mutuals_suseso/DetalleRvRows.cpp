#include "mutuals_suseso/DetalleRvRows.h"

namespace mutuals_suseso {

XJV_WORK_ROW_DEFINE(SusDetalleRvRow, SUS_DETALLE_RV_COLUMNS, "YQ_SUS_DETALLE_RV")

}  // namespace mutuals_suseso
