#pragma once
// "Detalle RF( Vctos y Ventas )": the SUSESO fixed-income movements of a period, their text file and
// their Excel copy.

#include "mutuals_suseso/SusesoDetalleForm.h"

namespace mutuals_suseso {

class TFrmSuseso_DetalleRF : public SusesoDetalleForm {
    Q_OBJECT
  public:
    explicit TFrmSuseso_DetalleRF(QWidget* parent = nullptr);
};

}  // namespace mutuals_suseso
