#pragma once
// The buttons the shared dialogs end with, captioned as the program's users know them.

#include "core/QtForward.h"

namespace session {

// "Aceptar" (default) and "Cancelar", wired to the dialog's accept and reject.
QDialogButtonBox* acceptCancelButtons(QDialog* dialog);
QPushButton* acceptButton(QDialogButtonBox* box);
QPushButton* cancelButton(QDialogButtonBox* box);

}  // namespace session
