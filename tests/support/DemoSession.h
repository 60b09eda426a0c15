#pragma once
// The session that run.sh starts on the demo database: the demo user's company, geographic
// division, country and national currency.

#include <QString>

#include "core/DateTime.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"

namespace test {

inline void startDemoUserSession() {
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    menu.sEmpresa_Usuario = QStringLiteral("CORDILLERA");
    menu.sCodigo_Div_Geo_Usuario = QStringLiteral("13114");
    menu.sPais_Usuario = QStringLiteral("CL");
    menu.smoneda_nacional_gen = QStringLiteral("CLP");
    DM_Global_Var().Fecha_Nula = core::DateToStr(0);
}

}  // namespace test
