#pragma once
// Windows pinned whole (widgets, captions, places in their layouts, the Tab order) against texts
// kept in a folder's data/pins/<pin>.txt, each window opened fresh.

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

#include "circular1835/support/WidgetTree.h"
#include "support/DemoSession.h"
#include "support/PinnedOutput.h"
#include "support/TestEnv.h"

namespace test {

// What a window's test keeps alive (the window, or the owner of a dialog's tables) and the widget
// pinned.
struct OpenedWindow {
    std::unique_ptr<QObject> owner;
    QWidget* shown = nullptr;
};

template <class Window>
OpenedWindow openWindow() {
    auto window = std::make_unique<Window>();
    QWidget* shown = window.get();
    return {std::move(window), shown};
}

struct PinnedWindow {
    const char* pin;
    std::function<OpenedWindow()> open;
};

inline void expectWindowTrees(const QString& folder, std::initializer_list<PinnedWindow> windows) {
    for (const PinnedWindow& w : windows) {
        SCOPED_TRACE(w.pin);
        const OpenedWindow opened = w.open();
        pinned::expect(widgetTree(*opened.shown), folder + QStringLiteral("/data/pins/") +
                                                      QLatin1String(w.pin) + QStringLiteral(".txt"));
    }
}

// The same on the demo database, for the demo user.
inline void expectDemoWindowTrees(const QString& folder, std::initializer_list<PinnedWindow> windows) {
    TestEnv env{TestEnv::WithDemoData};
    startDemoUserSession();
    expectWindowTrees(folder, windows);
}

}  // namespace test
