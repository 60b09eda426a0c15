#include "session/register/UnsavedChanges.h"

#include <QCloseEvent>

#include "core/Ui.h"
#include "session/register/RecordEditor.h"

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

void askBeforeClose(QCloseEvent* event, const QString& title, const RecordEditor& editor,
                    const std::function<bool()>& save) {
    askBeforeClose(event, title, editor.hasUnsavedChanges && editor.hasUnsavedChanges(), save);
}

}  // namespace session::reg
