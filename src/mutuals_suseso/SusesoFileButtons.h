#pragma once
// The two outputs of a SUSESO stock or movements window: the text file written into the window's
// folder and the Excel copy, each of every row of the closing (or final) date and titled by the
// window.

#include <functional>

#include "core/DateTime.h"
#include "mutuals_suseso/SusesoStockRfFile.h"

class QPushButton;
namespace mutual_runs {
class MutualForm;
}

namespace mutuals_suseso {

class SusesoFileButtons {
  public:
    QPushButton* BtnGenera = nullptr;
    QPushButton* BtnExcel = nullptr;

    void BtnGeneraClick();
    void BtnExcelClick();

  protected:
    // 'runOutput': the window's frame for an output of the rows of its date.
    using RunOutput = std::function<void(const std::function<void(TDateTime)>&)>;
    SusesoFileButtons(mutual_runs::MutualForm& form, SusesoStock stock, RunOutput runOutput)
        : form_(form), stock_(stock), runOutput_(std::move(runOutput)) {}
    // Both buttons' clicks connected to their outputs.
    void connectButtons();

  private:
    mutual_runs::MutualForm& form_;
    SusesoStock stock_;
    RunOutput runOutput_;
};

}  // namespace mutuals_suseso
