#include "argentina/ssn/DepositRows.h"

#include "core/db/WorkTable.h"

namespace argentina::ssn {

XJV_WORK_ROW_DEFINE(GaapHoldingRow, SSN_GAAP_HOLDING_COLUMNS, "YQ_GAAP_DPART1")
XJV_WORK_ROW_DEFINE(PlazoFijoRow, SSN_PLAZO_FIJO_COLUMNS, "YQ_SSN_PLAZO_FIJO")
XJV_WORK_ROW_DEFINE(ChequeRow, SSN_CHEQUE_COLUMNS, "YQ_SSN_CHEQUE_PAGO_DIFERIDO")
XJV_WORK_ROW_DEFINE(ConstitucionRow, SSN_CONSTITUCION_COLUMNS, "YQ_SSN_CONSTITUCION")

}  // namespace argentina::ssn
