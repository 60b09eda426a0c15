#pragma once
// The automatic run over the demo company's VIDA01 consolidated at the demo closing (28/06/2024),
// as the tests of its window start it.

#include <QComboBox>
#include <QLineEdit>

#include "circular1835/auto/TFrmProcesoAutomatico1835.h"
#include "core/db/Database.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace test {

// The demo user's session, at the demo closing's rates, with VIDA01 as the run's consolidated pair.
inline void startConsolidatedDemoRun(TestEnv& env) {
    startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
    DM_Global_Var().dfecha_hora = core::EncodeDate(2024, 6, 28) + 0.5;  // the floating bond's rates
    env.db().execute(
        QStringLiteral("INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (:pid, 'CORDILLERA', 'VIDA01')"),
        {{QStringLiteral(":pid"), session::RunId()}});
}

// The window's choices for that run: consolidated, at the demo closing.
inline void chooseConsolidatedDemoClosing(TFrmProcesoAutomatico1835& window) {
    window.CheckBoxConsolida->setChecked(true);
    window.Combo_Cartera->setEditText(QStringLiteral("CONSOLIDA"));
    window.edFecha_Cierre->setText(QStringLiteral("28/06/2024"));
}

}  // namespace test
