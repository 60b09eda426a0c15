#pragma once
// The window of Annex 3 of Circular 1122 (equities): the twin of the Annex 1 window.

#include "annexes_var/annexes/AnnexWindow.h"

namespace annexes_var {

class TFrmGeneraAnexo3 : public AnnexWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneraAnexo3(bool postingMode = false, QWidget* parent = nullptr)
        : AnnexWindow(3, postingMode ? AnnexWindowMode::Posting : AnnexWindowMode::Annex, parent) {}
};

}  // namespace annexes_var
