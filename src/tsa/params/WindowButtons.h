#pragma once
// The buttons of the adequacy test's windows: named as the window's handlers know them, with their
// hint; the close button "Salir" of a window's tool bar.

#include <QString>

#include "core/QtForward.h"

namespace tsa::params {

QPushButton* namedButton(QWidget* parent, const QString& name, const QString& text, const QString& hint = {});
QPushButton* namedButton(QWidget* parent, const char* name, const QString& text, const QString& hint = {});
// "btnCC", closing the window.
QToolButton* closeButton(QWidget* window);

}  // namespace tsa::params
