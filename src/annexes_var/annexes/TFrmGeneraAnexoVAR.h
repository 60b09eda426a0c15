#pragma once
// The windows that write the VaR variants of the Circular 1122 annex files A1, A2 and A3 from the
// annex tables: portfolio, consolidation, process date, folder, "&Generación" and "&Errores".

#include "annexes_var/annexes/AnnexWindow.h"

namespace annexes_var {

class TFrmGeneraAnexo1VAR : public AnnexWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneraAnexo1VAR(QWidget* parent = nullptr) : AnnexWindow(1, AnnexWindowMode::Var, parent) {}
};

class TFrmGeneraAnexo2VAR : public AnnexWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneraAnexo2VAR(QWidget* parent = nullptr) : AnnexWindow(2, AnnexWindowMode::Var, parent) {}
};

class TFrmGeneraAnexo3VAR : public AnnexWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneraAnexo3VAR(QWidget* parent = nullptr) : AnnexWindow(3, AnnexWindowMode::Var, parent) {}
};

}  // namespace annexes_var
