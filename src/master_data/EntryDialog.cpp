#include "master_data/EntryDialog.h"

#include <QLineEdit>

#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"

namespace master_data {

void EntryDialog::showEvent(QShowEvent* event) {
    bCerrar = true;
    QDialog::showEvent(event);
    if (firstField != nullptr) firstField->setFocus(Qt::OtherFocusReason);
}

bool EntryDialog::checkValidityDate(QLineEdit* field) {
    const std::optional<TDateTime> date = session::fields::dateOf(field);
    if (date && *date != core::kNullDate) return true;
    return session::reg::refuse(windowTitle(), QStringLiteral("Debe Ingresar Fecha de Vigencia Válida"), field);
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
