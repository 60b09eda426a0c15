// unity-build: separate (its using-declarations name the shared harness's Flow and Case)
// A read that fails part way through table 1 of the mutual, run from its window on the demo's
// choices (VIDA01, 01/01/2024 to 28/06/2024): the saved choices the window opens with, the run's
// selection of purchases or what their valuation reads fail at their second or last row. The
// failure is said, never taken for missing inputs, a period without data or a purchase's own
// problem, and the table keeps its rows.
#include <gtest/gtest.h>

#include <QDialog>
#include <memory>

#include "core/ScriptedUi.h"
#include "mutuals_suseso/TFrmCuadro1.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/ReadFailureCases.h"
#include "support/TestEnv.h"

using test::reads::Case;
using test::reads::Flow;
using test::reads::Row;

namespace {

bool anErrorSaid(test::TestEnv& env) {
    for (const core::UiMessage& m : env.ui().messages())
        if (m.kind == core::UiMessageKind::Error)
            return true;
    return false;
}

// The window opened and its run started, the error report it may open closed.
const Flow kTable1{"mutual table 1",
                   [](test::TestEnv&, const QString&) -> std::function<void()> {
                       test::startDemoUserSession();
                       return [] {
                           session::DialogScript script;
                           for (int i = 0; i < 4; ++i)
                               script.then([](QDialog& d) { d.reject(); });
                           mutuals_suseso::TFrmCuadro1 window;
                           session::reg::click(window, QStringLiteral("BTN_Calculo"));
                       };
                   },
                   {QStringLiteral("YQ_SUP_CUADRO_1")},
                   {QStringLiteral("Proceso Finalizado"), QStringLiteral("No Existe Información")},
                   anErrorSaid};

}  // namespace

TEST(ReadFailures, MutualTable1TellsTheFailureAndKeepsItsRows) {
    const Case cases[] = {
        {&kTable1, "SELECT Parametro, Valor FROM YQ_SYS_PARAM_PROCESO", Row::Second},
        {&kTable1, "SELECT Parametro, Valor FROM YQ_SYS_PARAM_PROCESO", Row::Last},
        {&kTable1, "SELECT Parametro, Valor FROM YQ_SYS_PARAM_PROCESO", Row::Second, test::reads::kBusy},
        {&kTable1, "FROM YQ_TRA_OMD a JOIN YQ_TRA_OMD_DET_RF b", Row::Second},
        {&kTable1, "FROM YQ_TRA_OMD a JOIN YQ_TRA_OMD_DET_RF b", Row::Last},
        {&kTable1, "FROM YQ_TRA_OMD a JOIN YQ_TRA_OMD_DET_RF b", Row::Last, test::reads::kCorrupt},
        // A purchase's valuation: its coupon table, its floating-rate definition, the caches of
        // rate formulas and coupon ranges.
        {&kTable1, "FROM YQ_FIN_DESARR a WHERE a.Serie", Row::Second},
        {&kTable1, "FROM YQ_FIN_DESARR a WHERE a.Serie", Row::Last},
        {&kTable1, "FROM YQ_FIN_DESARR a WHERE a.Serie", Row::Last, test::reads::kBusy},
        {&kTable1, "FROM YQ_FIN_DEF_DESFLOT WHERE", Row::Second},
        {&kTable1, "FROM YQ_FIN_TASA_FORMULA ORDER BY", Row::Second},
        {&kTable1, "FROM YQ_FIN_RANGO_CUPON ORDER BY", Row::Second},
    };
    for (const Case& c : cases)
        test::reads::expectToldAndNothingKept(c);
}

