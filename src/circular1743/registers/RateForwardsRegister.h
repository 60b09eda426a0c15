#pragma once
// The register of rate and fixed-income forwards and futures.

#include "circular1743/registers/PositionEntryDialog.h"
#include "circular1743/registers/PositionRegister.h"

namespace circular1743 {

class TFrmIngPosMensual1743Tip4 : public PositionEntryDialog {
    Q_OBJECT
  public:
    TFrmIngPosMensual1743Tip4(TDateTime fechaProceso, QWidget* parent = nullptr);

  protected:
    bool checks() override;
};

class TFrmPosMensual1743Tip4 : public PositionRegisterWindow {
    Q_OBJECT
  public:
    explicit TFrmPosMensual1743Tip4(QWidget* parent = nullptr);

  protected:
    std::unique_ptr<PositionEntryDialog> entryDialog() override;
};

}  // namespace circular1743
