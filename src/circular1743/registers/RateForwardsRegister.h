#pragma once
// The register of rate and fixed-income forwards and futures.

#include "circular1743/registers/UnderlyingForwardRegister.h"

namespace circular1743 {

class TFrmPosMensual1743Tip4 : public UnderlyingRegisterWindow {
    Q_OBJECT
  public:
    explicit TFrmPosMensual1743Tip4(QWidget* parent = nullptr);
};

}  // namespace circular1743
