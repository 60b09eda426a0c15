#include "mutuals_suseso/TFrmSuseso_DetalleRF.h"

#include "mutuals_suseso/DetalleRfRun.h"

namespace mutuals_suseso {

TFrmSuseso_DetalleRF::TFrmSuseso_DetalleRF(QWidget* parent)
    : SusesoDetalleForm(
          susesoDetalleValues(QStringLiteral("FrmSuseso_DetalleRF"),
                              QStringLiteral("Detalle RF( Vctos y Ventas )"), QStringLiteral("SUSDETRF"),
                              QStringLiteral("Errores en Detalle RF (SUSESO)")),
          runDetalleRf, SusesoStock::DetalleRentaFija, parent) {}

}  // namespace mutuals_suseso
