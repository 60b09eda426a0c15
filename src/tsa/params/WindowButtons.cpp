#include "tsa/params/WindowButtons.h"

#include <QPushButton>
#include <QToolButton>

namespace tsa::params {

QPushButton* namedButton(QWidget* parent, const QString& name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    return b;
}

QPushButton* namedButton(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    return namedButton(parent, QString::fromLatin1(name), text, hint);
}

QToolButton* closeButton(QWidget* window) {
    auto* b = new QToolButton(window);
    b->setObjectName(QStringLiteral("btnCC"));
    b->setText(QStringLiteral("Salir"));
    QObject::connect(b, &QToolButton::clicked, window, &QWidget::close);
    return b;
}

}  // namespace tsa::params
