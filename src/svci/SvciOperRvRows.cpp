#include "svci/SvciOperRvRows.h"

namespace svci {

XJV_WORK_ROW_DEFINE(SvciTmpOperRvRow, SVCI_TMP_OPER_RV_COLUMNS, "YQ_TMP_SVCIOPER_RV")
XJV_WORK_ROW_DEFINE(SvciOperacionRvRow, SVCI_OPERACION_RV_COLUMNS, "YQ_SVCI_OPERACION_RV")

}  // namespace svci
