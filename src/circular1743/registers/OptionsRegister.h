#pragma once
// The register of option positions.

#include "circular1743/registers/PositionEntryDialog.h"
#include "circular1743/registers/PositionRegister.h"

namespace circular1743 {

class TFrmIngPosMensual1743Tip2 : public PositionEntryDialog {
    Q_OBJECT
  public:
    TFrmIngPosMensual1743Tip2(TDateTime fechaProceso, QWidget* parent = nullptr);

    QLineEdit* ed_DeltaOpcion = nullptr;

  protected:
    bool checks() override;

  private:
    // A delta outside 0 to 1 is refused as soon as it is typed.
    bool deltaInRange();
    bool tickerEquivalence(const char* field);
};

class TFrmPosMensual1743Tip2 : public PositionRegisterWindow {
    Q_OBJECT
  public:
    explicit TFrmPosMensual1743Tip2(QWidget* parent = nullptr);

  protected:
    std::unique_ptr<PositionEntryDialog> entryDialog() override;
};

}  // namespace circular1743
