#pragma once
// The program's windows as its menu opens them, for the tests that visit every one: the program's
// own list of entries, and the demo user's main window that opens them.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/menu/EveryMenuEntry.h"
#include "session/DM_Variables_Menu.h"
#include "session/TFRM_MenuSuper.h"
#include "session/shell/FakeAccountChecker.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"
#include "support/DemoSession.h"

namespace test {

inline void addEveryMenuEntry() {
    app::addEveryMenuEntry();
}

// The demo user's session with every entry in the menu, and its main window shown at size.
inline std::unique_ptr<TFRM_MenuSuper> demoMainWindow(QSize size) {
    startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
    DM_Variables_Menu().fItem_Dir_Usuario = 1;
    DM_Variables_Menu().sDriver = QStringLiteral("SQLITE");  // as run.sh connects to the demo
    addEveryMenuEntry();
    auto window = std::make_unique<TFRM_MenuSuper>(
        nullptr, std::make_unique<session::FakeAccountChecker>(QStringLiteral("x")));
    window->setSessionEndHandler([] {});
    window->resize(size);
    window->show();
    return window;
}

// Opens every window of the menu in turn as the menu does (a modal one shown on its own, not run;
// an entry with its own handler through the menu, taking the window it opened), hands it to visit
// with its entry, and closes it. Returns how many were opened.
template <class Visit>
int visitEveryMenuWindow(TFRM_MenuSuper& window, Visit&& visit,
                         const std::function<void(const session::MenuEntry&)>& beforeOpening = {}) {
    int opened = 0;
    for (const session::MenuEntry& entry : session::MenuCatalog::entries()) {
        if (!entry.action && !entry.create)
            continue;
        if (beforeOpening)
            beforeOpening(entry);
        QPointer<QWidget> modal;  // a visit may close it for good
        QWidget* form = nullptr;
        if (entry.action) {
            window.openEntry(entry.name);
            QCoreApplication::processEvents();
            form = session::mdiForm(window.mdiArea()->activeSubWindow());
        } else if (entry.mode == session::OpenMode::Modal) {
            modal = entry.create();
            modal->show();
            form = modal.data();
        } else {
            form = window.openEntry(entry.name);
            QCoreApplication::processEvents();
        }
        if (form == nullptr) {
            ADD_FAILURE() << entry.name.toStdString() << " opened nothing";
            continue;
        }
        ++opened;
        visit(entry, *form);
        delete modal.data();
        window.mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return opened;
}

}  // namespace test
