#include "mutuals_suseso/TFrmSuseso_DetalleRF.h"

#include "mutual_runs/DetalleRfRun.h"

namespace mutuals_suseso {

TFrmSuseso_DetalleRF::TFrmSuseso_DetalleRF(QWidget* parent)
    : SusesoDetalleForm(mutual_runs::susesoDetalleValues(QStringLiteral("FrmSuseso_DetalleRF"),
                                                         QStringLiteral("Detalle RF( Vctos y Ventas )"),
                                                         QStringLiteral("SUSDETRF"),
                                                         QStringLiteral("Errores en Detalle RF (SUSESO)")),
                        mutual_runs::runDetalleRf, SusesoStock::DetalleRentaFija, parent) {}

}  // namespace mutuals_suseso
