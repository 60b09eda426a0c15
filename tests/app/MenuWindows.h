#pragma once
// The program's windows as its menu opens them, for the tests that visit every one: the program's
// own list of entries, and the demo user's main window that opens them.

#include <QSize>
#include <memory>

#include "app/menu/EveryMenuEntry.h"
#include "session/DM_Variables_Menu.h"
#include "session/TFRM_MenuSuper.h"
#include "session/shell/FakeAccountChecker.h"
#include "support/DemoSession.h"

namespace test {

inline void addEveryMenuEntry() { app::addEveryMenuEntry(); }

// The demo user's session with every entry in the menu, and its main window shown at size.
inline std::unique_ptr<TFRM_MenuSuper> demoMainWindow(QSize size) {
    startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
    DM_Variables_Menu().fItem_Dir_Usuario = 1;
    addEveryMenuEntry();
    auto window = std::make_unique<TFRM_MenuSuper>(
        nullptr, std::make_unique<session::FakeAccountChecker>(QStringLiteral("x")));
    window->setSessionEndHandler([] {});
    window->resize(size);
    window->show();
    return window;
}

}  // namespace test
