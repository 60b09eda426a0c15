#include "reports/progress/ProgressOwner.h"

#include <QWidget>

#include "core/QtUi.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "reports/progress/TfrmAvance_Proceso.h"

namespace reports {

QWidget* progressOwner() {
    QWidget* owner = core::startingWindow();
    while (owner && (qobject_cast<TFrmMensajesProcesos*>(owner) || qobject_cast<TfrmAvance_Proceso*>(owner)))
        owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
    return owner;
}

}  // namespace reports
