#pragma once
// The window of Annex 1 of Circular 1122: the computation of the annex for one portfolio (or a
// consolidated set of portfolios of the company) and a process date, its file, report and row
// errors, and in posting mode the posting of its market adjustments to the books.

#include "annexes_var/annexes/AnnexWindow.h"

namespace annexes_var {

class TFrmGeneraAnexo1 : public AnnexWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneraAnexo1(bool postingMode = false, QWidget* parent = nullptr)
        : AnnexWindow(1, postingMode ? AnnexWindowMode::Posting : AnnexWindowMode::Annex, parent) {}
};

}  // namespace annexes_var
