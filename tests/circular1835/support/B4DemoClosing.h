#pragma once
// The B4 read step run from the generator window over the demo closing (28/06/2024) of the life
// portfolio, as a user starts it, with the closing as TSA date.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "circular1835/b3_b4_b6/TFrmgeneracionb4.h"
#include "core/Progress.h"
#include "core/db/SqlScript.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace test {

struct B4DemoClosing {
    std::unique_ptr<TFrmgeneracionb4> window;
    int reportes = 0;  // times the error list was shown

    B4DemoClosing() {
        startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
        open();
    }
    void open() {
        window = std::make_unique<TFrmgeneracionb4>();
        window->opcionesLectura.muestraErrores = [this] { ++reportes; };
        window->opcionesLectura.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
        window->Combo_Cartera->setEditText(QStringLiteral("VIDA01"));
        window->Fecha_Proceso->setText(QStringLiteral("28/06/2024"));
        window->Fecha_TSA->setText(QStringLiteral("28/06/2024"));
    }
    void read() {
        window->BtnLecturaClick();
        DM_Global_Var().bCierre = false;
    }
};

}  // namespace test
