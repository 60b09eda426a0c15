#pragma once
// A generator window that runs its file's read and write steps itself and keeps their last outcomes.

#include "generator/GeneratorReadStep.h"
#include "generator/GeneratorWindow.h"
#include "generator/GeneratorWriteStep.h"

namespace circular1835 {

class StepsWindow : public generator::GeneratorWindow {
  public:
    // How the steps are run from this window; tests replace the progress.
    generator::ReadOptions opcionesLectura;
    generator::ReadOutcome ultimaLectura;
    generator::WriteOutcome ultimaEscritura;

  protected:
    using GeneratorWindow::GeneratorWindow;
};

}  // namespace circular1835
