#pragma once
// For a window's destructor. Its children are destroyed after it has stopped being its own class,
// and some still signal on the way out (a field losing the focus ends its editing, a view's last
// resize reports a zoom): none of that may reach the window's slots.

#include <QObject>

namespace core {

inline void disconnectChildrenFrom(QObject* receiver) {
    for (QObject* child : receiver->findChildren<QObject*>())
        QObject::disconnect(child, nullptr, receiver, nullptr);
}

}  // namespace core
