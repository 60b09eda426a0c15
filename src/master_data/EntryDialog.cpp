#include "master_data/EntryDialog.h"

#include "core/db/DbError.h"
#include "session/DM_Comun.h"

namespace master_data {

void EntryDialog::showEvent(QShowEvent* event) {
    bCerrar = true;
    QDialog::showEvent(event);
    if (firstField != nullptr) firstField->setFocus(Qt::OtherFocusReason);
}

void EntryDialog::done(int result) {
    if (result == QDialog::Accepted) {
        try {
            bCerrar = checkAccept();
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
            bCerrar = false;
        }
        if (!bCerrar) return;
    }
    bCerrar = true;
    QDialog::done(result);
}

}  // namespace master_data
