#pragma once
// The window of Annex 2 of Circular 1122 (non-serialized debt): the twin of the Annex 1 window.

#include "annexes_var/annexes/AnnexWindow.h"

namespace annexes_var {

class TFrmGeneraAnexo2 : public AnnexWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneraAnexo2(bool postingMode = false, QWidget* parent = nullptr)
        : AnnexWindow(2, postingMode ? AnnexWindowMode::Posting : AnnexWindowMode::Annex, parent) {}
};

}  // namespace annexes_var
