#pragma once
// The window a run's progress or message window belongs to, so that it stays in front of it and
// goes with it: the window the run started from, never another run's progress window left open for
// the user to read (closing that one would take the new one with it).

class QWidget;

namespace reports {

QWidget* progressOwner();

}  // namespace reports
