#pragma once
// The register of swaps, whose rows describe the long and the short leg side by side; a register
// may be carried forward from the latest earlier one of its portfolio.

#include "circular1743/registers/PositionEntryDialog.h"
#include "circular1743/registers/PositionRegister.h"

namespace circular1743 {

class TFrmIngPosMensual1743Tip6 : public PositionEntryDialog {
    Q_OBJECT
  public:
    TFrmIngPosMensual1743Tip6(TDateTime fechaProceso, QWidget* parent = nullptr);

  protected:
    bool checks() override;
};

class TFrmPosMensual1743Tip6 : public PositionRegisterWindow {
    Q_OBJECT
  public:
    explicit TFrmPosMensual1743Tip6(QWidget* parent = nullptr);

    QPushButton* Button1 = nullptr;  // "Carga Automatica"

    // The stored register of the closing date is deleted and the rows of the latest earlier one
    // still open at the closing date are appended, their term as it was.
    void Button1Click();

  protected:
    std::unique_ptr<PositionEntryDialog> entryDialog() override;
};

}  // namespace circular1743
