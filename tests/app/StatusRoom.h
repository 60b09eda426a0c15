#pragma once
// The width the main window's status bar leaves its message: from its left edge to its first panel.
// A message wider than this is cut, or not drawn at all.

#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <algorithm>

namespace test {

inline int statusMessageRoom(QStatusBar& bar) {
    if (bar.layout() != nullptr)
        bar.layout()->activate();
    int room = bar.width();
    for (const QLabel* panel : bar.findChildren<QLabel*>())
        if (panel->isVisible() && panel->objectName().startsWith(QLatin1String("Panel_")))
            room = std::min(room, panel->x());
    return room;
}

}  // namespace test
