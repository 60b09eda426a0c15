#include "session/register/UnsavedChanges.h"

#include <QCloseEvent>

#include "core/Ui.h"

namespace session::reg {

bool mayClose(const QString& title, bool unsaved, const std::function<bool()>& save) {
    if (!unsaved) return true;
    const int answer = core::ui().choice(title, QStringLiteral("¿Desea grabar los cambios?"),
                                         {QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("Cancelar")});
    if (answer == 0) return save();
    return answer == 1;
}

void askBeforeClose(QCloseEvent* event, const QString& title, bool unsaved, const std::function<bool()>& save) {
    if (mayClose(title, unsaved, save)) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace session::reg
