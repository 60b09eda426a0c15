#include "mutual_runs/DetalleRfRows.h"

namespace mutual_runs {

XJV_WORK_ROW_DEFINE(SusDetalleRfRow, SUS_DETALLE_RF_COLUMNS, "YQ_SUS_DETALLE_RF")

}  // namespace mutual_runs
