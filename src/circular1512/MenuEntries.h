#pragma once
// The main-menu entries of the Circular 1512 windows.

#include "core/QtForward.h"

namespace circular1512 {

// Adds the entries to the menu catalogue; call once, before the main window is built.
void addMenuEntries();

// The main window's opening of the analysis groups, which no menu entry invokes: the open window,
// or a new one, placed at the top left with its size and shown.
QWidget* openGrupoAnalisis(QMdiArea& area);

}  // namespace circular1512
