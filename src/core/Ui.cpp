#include "core/Ui.h"

#include <QApplication>

#include "core/QtUi.h"
#include "core/ScriptedUi.h"

namespace core {

namespace {

Ui* current = nullptr;

Ui& defaultUi() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        static QtUi qtUi;
        return qtUi;
    }
    static ScriptedUi headless(ScriptedUi::Echo::ToLog);
    return headless;
}

}  // namespace

Ui& ui() {
    return current ? *current : defaultUi();
}

void setUi(Ui* instance) {
    current = instance;
}

Ui* currentUi() {
    return current;
}

}  // namespace core
