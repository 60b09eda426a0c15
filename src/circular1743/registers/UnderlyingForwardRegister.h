#pragma once
// The registers of forwards and futures on one underlying with its currency (rates and fixed
// income, equities): the same window and dialog, the same checks, each type with its own fields.

#include <span>

#include "circular1743/registers/PositionEntryDialog.h"
#include "circular1743/registers/PositionRegister.h"

namespace circular1743 {

struct UnderlyingForm {
    const char* objectName;
    const char* caption;
    std::span<const EntryField> own;  // with the currency as "ed_Moneda"
};

class UnderlyingEntryDialog : public PositionEntryDialog {
    Q_OBJECT
  public:
    UnderlyingEntryDialog(const UnderlyingForm& form, TDateTime fechaProceso, QWidget* parent = nullptr);

  protected:
    // No default fund name here: a fund never touched leaves the name empty.
    bool checks() override;
};

class UnderlyingRegisterWindow : public PositionRegisterWindow {
    Q_OBJECT
  protected:
    UnderlyingRegisterWindow(const PositionType& type, const UnderlyingForm& form, QWidget* parent);
    std::unique_ptr<PositionEntryDialog> entryDialog() override;

  private:
    const UnderlyingForm& form_;
};

}  // namespace circular1743
