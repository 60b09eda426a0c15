#pragma once
// The B3 read step run from the generator window over the demo closing (28/06/2024) of one
// portfolio, as a user starts it, with the saved custody nodes of the demo.

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "circular1835/b3_b4_b6/TFrmGeneracionb3.h"
#include "core/Progress.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace test {

struct B3DemoClosing {
    std::unique_ptr<TFrmGeneracionb3> window;
    int reportes = 0;  // times the error list was shown

    explicit B3DemoClosing(TestEnv& env, const QString& cartera = QStringLiteral("PATRIM01")) {
        (void)env;
        startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
        window = std::make_unique<TFrmGeneracionb3>();
        window->opcionesLectura.muestraErrores = [this] { ++reportes; };
        window->opcionesLectura.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
        window->Combo_Cartera->setEditText(cartera);
        window->Fecha_Proceso->setText(QStringLiteral("28/06/2024"));
    }
    void read() {
        window->BTN_CalculoClick();
        DM_Global_Var().bCierre = false;
    }
};

}  // namespace test
