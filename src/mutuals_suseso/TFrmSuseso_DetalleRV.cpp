#include "mutuals_suseso/TFrmSuseso_DetalleRV.h"

#include "mutuals_suseso/DetalleRvRun.h"

namespace mutuals_suseso {

TFrmSuseso_DetalleRV::TFrmSuseso_DetalleRV(QWidget* parent)
    : SusesoDetalleForm(
          mutual_runs::susesoDetalleValues(
              QStringLiteral("FrmSuseso_DetalleRV"), QStringLiteral("Operaciones  Renta Variable"),
              QStringLiteral("SUSDETRV"), QStringLiteral("ERRORES EN OPERACIONES RV (SUSESO)")),
          runDetalleRv, SusesoStock::DetalleRentaVariable, parent) {}

}  // namespace mutuals_suseso
