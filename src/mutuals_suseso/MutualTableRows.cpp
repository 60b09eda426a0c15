#include "mutuals_suseso/MutualTableRows.h"

namespace mutuals_suseso {

XJV_WORK_ROW_DEFINE(Cuadro1Row, CUADRO_1_COLUMNS, "YQ_SUP_CUADRO_1")
XJV_WORK_ROW_DEFINE(Cuadro2Row, CUADRO_2_COLUMNS, "YQ_SUP_CUADRO_2")
XJV_WORK_ROW_DEFINE(Cuadro3Row, CUADRO_3_COLUMNS, "YQ_SUP_CUADRO_3")

}  // namespace mutuals_suseso
