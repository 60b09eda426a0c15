#pragma once
// A user's press of a button as the platform delivers it: mouse down and up at its middle, sent
// through the application, so that its event filters see them (QAbstractButton::click() emits the
// signal and no event at all).

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

namespace test {

inline void pressWithMouse(QAbstractButton& button) {
    const QPointF at(button.width() / 2.0, button.height() / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&button, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(&button, &up);
}

}  // namespace test
