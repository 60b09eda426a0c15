#pragma once
// The B2 read step run from the generator window over the demo closing (28/06/2024) of one
// portfolio, as a user starts it.

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "circular1835/b2/TFrmGeneracionb2.h"
#include "core/Progress.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace test {

struct B2DemoClosing {
    std::unique_ptr<TFrmGeneracionb2> window;
    int reportes = 0;  // times the error list was shown

    explicit B2DemoClosing(TestEnv& env, const QString& cartera = QStringLiteral("VIDA01")) {
        (void)env;
        startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
        window = std::make_unique<TFrmGeneracionb2>();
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
