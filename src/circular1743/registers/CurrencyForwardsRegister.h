#pragma once
// The register of currency forwards and futures.

#include "circular1743/registers/PositionEntryDialog.h"
#include "circular1743/registers/PositionRegister.h"

namespace circular1743 {

class TFrmIngPosMensual1743Tip3 : public PositionEntryDialog {
    Q_OBJECT
  public:
    TFrmIngPosMensual1743Tip3(TDateTime fechaProceso, QWidget* parent = nullptr);

  protected:
    bool checks() override;
};

class TFrmPosMensual1743Tip3 : public PositionRegisterWindow {
    Q_OBJECT
  public:
    explicit TFrmPosMensual1743Tip3(QWidget* parent = nullptr);

  protected:
    std::unique_ptr<PositionEntryDialog> entryDialog() override;
};

}  // namespace circular1743
