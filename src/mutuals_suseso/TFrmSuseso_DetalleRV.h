#pragma once
// "Operaciones  Renta Variable": the SUSESO equity movements of a period, their text file and their
// Excel copy.

#include "mutuals_suseso/SusesoDetalleForm.h"

namespace mutuals_suseso {

class TFrmSuseso_DetalleRV : public SusesoDetalleForm {
    Q_OBJECT
  public:
    explicit TFrmSuseso_DetalleRV(QWidget* parent = nullptr);
};

}  // namespace mutuals_suseso
