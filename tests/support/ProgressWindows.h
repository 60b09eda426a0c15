#pragma once
// Each run leaves its progress window open for the user to read, and a later run opens its own:
// a test of several runs closes every one its runs left.

#include <QApplication>
#include <QList>
#include <QPointer>

#include "reports/progress/TFrmMensajesProcesos.h"

namespace test {

inline void closeProgressWindows() {
    QList<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TFrmMensajesProcesos*>(w)) open << w;
    for (const QPointer<QWidget>& w : open) delete w.data();  // one may have gone with another
}

}  // namespace test
