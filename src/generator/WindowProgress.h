#pragma once
// The progress of a generator step as the program shows it: the generator window's record bar and the
// program's progress windows, the small one in the automatic run and, for a user's read step, the
// process-messages window with its cancel button; painted at the pace a user can follow.

#include "core/PacedProgress.h"

class QProgressBar;

namespace generator {

class WindowProgress : public core::PacedProgress {
  public:
    enum class Paso { Lectura, Escritura };
    // 'barra' is the window's record bar, or null for a step run without the window; 'archivo'
    // names the file in the windows' captions ("B1", "B2" ...). At the end of the step the small
    // window and the process window close (the generator keeps the step's errors in its own list,
    // so the process window has nothing left to show).
    WindowProgress(Paso paso, bool bCierre, QProgressBar* barra = nullptr, const QString& archivo = QStringLiteral("B1"));
};

}  // namespace generator
