#pragma once
// The buttons of the adequacy test's windows: named as the window's handlers know them, with their
// hint; the close button "Salir" of a window's tool bar; the buttons of the edit cycle wired.

#include <QPushButton>
#include <QString>

#include "core/QtForward.h"

namespace tsa::params {

QPushButton* namedButton(QWidget* parent, const QString& name, const QString& text, const QString& hint = {});
QPushButton* namedButton(QWidget* parent, const char* name, const QString& text, const QString& hint = {});
// "btnCC", closing the window.
QToolButton* closeButton(QWidget* window);

// The edit cycle's buttons (search, insert, modify, confirm, cancel, delete) wired to the window's
// handlers of their names.
template <class Window>
void connectEditCycle(Window* w) {
    QObject::connect(w->BTN_Busca, &QPushButton::clicked, w, [w] { w->BTN_BuscaClick(); });
    QObject::connect(w->BTN_Insertar, &QPushButton::clicked, w, [w] { w->BTN_InsertarClick(); });
    QObject::connect(w->BTN_Modificar, &QPushButton::clicked, w, [w] { w->BTN_ModificarClick(); });
    QObject::connect(w->BTN_Confirma, &QPushButton::clicked, w, [w] { w->BTN_ConfirmaClick(); });
    QObject::connect(w->BTN_Cancela, &QPushButton::clicked, w, [w] { w->BTN_CancelaClick(); });
    QObject::connect(w->BTN_Eliminar, &QPushButton::clicked, w, [w] { w->BTN_EliminarClick(); });
}

}  // namespace tsa::params
