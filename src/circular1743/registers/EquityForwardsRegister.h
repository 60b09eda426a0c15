#pragma once
// The register of equity (share) forwards and futures.

#include "circular1743/registers/UnderlyingForwardRegister.h"

namespace circular1743 {

class TFrmPosMensual1743Tip5 : public UnderlyingRegisterWindow {
    Q_OBJECT
  public:
    explicit TFrmPosMensual1743Tip5(QWidget* parent = nullptr);
};

}  // namespace circular1743
