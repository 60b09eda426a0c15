#pragma once
// How the windows of this library run their small modal input dialogs. The program executes
// them; a test installs a runner that fills the dialog's fields and answers for the user.

#include <QDialog>
#include <functional>

namespace circular1512 {

using DialogRunner = std::function<int(QDialog&)>;

// QDialog::Accepted or QDialog::Rejected.
int runDialog(QDialog& dialog);
// Replaces the runner until it is given an empty one again; returns the previous runner.
DialogRunner setDialogRunner(DialogRunner runner);

}  // namespace circular1512
