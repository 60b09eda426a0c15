#pragma once
// Each run leaves its progress window open for the user to read, and a later run opens its own:
// a test of several runs closes every one its runs left. What a run costs its window: the paint
// events a widget receives and the passes of the event loop.

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>

#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"

namespace test {

// How the run's window says the run ended: "Proceso Terminado", "Proceso Abortado" or "Proceso
// Fallido" (its time line while the run goes on; empty with no window).
inline QString runEndShown() {
    const TFrmMensajesProcesos* w = Mensajes_Procesos::FrmMensajesProcesos;
    return w ? w->panelText(1).section(QStringLiteral(". "), 0, 0) : QString();
}

inline void closeProgressWindows() {
    QList<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TFrmMensajesProcesos*>(w)) open << w;
    for (const QPointer<QWidget>& w : open) delete w.data();  // one may have gone with another
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    PaintCounter(QWidget* widget, int& paints) : paints_(paints) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        paints_ += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

  private:
    int& paints_;
};

// Counts the passes of the event loop (a run's processEvents) while it lives: a timer of no
// interval fires once a pass.
class EventPassCounter {
  public:
    explicit EventPassCounter(int& passes) {
        QObject::connect(&timer_, &QTimer::timeout, [&passes] { ++passes; });
        timer_.start(0);
    }

  private:
    QTimer timer_;
};

}  // namespace test
