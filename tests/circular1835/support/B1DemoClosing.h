#pragma once
// The B1 read step run from the generator window over the demo closing (VIDA01, 28/06/2024), as a
// user starts it: the work table then holds the demo holdings that the run accepts.

#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "circular1835/b1/TFrmGeneracionb1.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace test {

struct B1DemoClosing {
    std::unique_ptr<TFrmGeneracionb1> window;
    int reportes = 0;  // times the error list was shown

    // 'before' sets the window's options before the click.
    explicit B1DemoClosing(TestEnv& env, const std::function<void(TFrmGeneracionb1&)>& before = {}) {
        startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
        DM_Global_Var().dfecha_hora = core::EncodeDate(2024, 6, 28) + 0.5;  // the floating bond's rates
        window = std::make_unique<TFrmGeneracionb1>();
        window->opcionesLectura.muestraErrores = [this] { ++reportes; };
        window->Combo_Cartera->setEditText(QStringLiteral("VIDA01"));
        window->Fecha_Proceso->setText(QStringLiteral("28/06/2024"));
        env.ui().answerQuestion(true);  // no projection exists: go on
        if (before)
            before(*window);
        window->BtnLecturaClick();
        DM_Global_Var().bCierre = false;
    }
};

}  // namespace test
