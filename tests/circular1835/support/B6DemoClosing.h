#pragma once
// The B6 generator window on the demo closing (28/06/2024) of the life portfolio, as a user starts
// it, its steps run without progress windows.

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "circular1835/b3_b4_b6/TFrmgeneracionb6.h"
#include "core/Progress.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace test {

struct B6DemoClosing {
    std::unique_ptr<TFrmgeneracionb6> window;
    int reportes = 0;  // times the error list was shown

    explicit B6DemoClosing(const QString& cartera = QStringLiteral("VIDA01")) {
        startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
        window = std::make_unique<TFrmgeneracionb6>();
        window->opcionesLectura.muestraErrores = [this] { ++reportes; };
        window->opcionesLectura.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
        window->Combo_Cartera->setEditText(cartera);
        window->Fecha_Proceso->setText(QStringLiteral("28/06/2024"));
    }
    void read() {
        window->BtnLecturaClick();
        DM_Global_Var().bCierre = false;
    }
};

}  // namespace test
