#pragma once
// The GAAP closing of an SSN window: the frame's closing rows, restored from the process
// parameters or picked among the closings of the user's company.

#include "argentina/ssn/SsnRunKey.h"
#include "generator/GaapClosingPanel.h"

namespace argentina::ssn {

class SsnClosingPanel : public generator::GaapClosingPanel {
  public:
    void build(QWidget* owner, const AddRow& addRow);

    // The closing and its texts as restored or typed.
    void show(const SsnInputs& inputs);
    // The picker over the GAAP parts asked for (1 to 5); false when cancelled.
    bool choose(const bool (&gaapParts)[5]);
};

}  // namespace argentina::ssn
