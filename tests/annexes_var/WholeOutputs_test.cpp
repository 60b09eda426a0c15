// The whole output of the annexes and of their posting on the demo's closing of 29 November 2024:
// every column of every row and of the error lists.

#include <gtest/gtest.h>

#include "JournalRows.h"
#include "annexes_var/annexes/Annex1Compute.h"
#include "annexes_var/annexes/Annex1Posting.h"
#include "core/Progress.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace {

using annexes_var::AnnexOutcome;

annexes_var::Annex1Inputs demoInputs(const QString& caption) {
    annexes_var::Annex1Inputs in;
    in.caption = caption;
    in.scope.empresa = QStringLiteral("CORDILLERA");
    in.scope.cartera = QStringLiteral("VIDA01");
    in.fechaProceso = core::EncodeDate(2024, 11, 29);
    return in;
}

TEST(AnnexWholeOutputs, TheDemoAnnexesAndTheirPostingAreUnchanged) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    core::NullProgress progress;
    annexes_var::AnnexErrorList errores1, errores2;
    ASSERT_EQ(
        annexes_var::computeAnnex1(demoInputs(QStringLiteral("Generación Anexo 1")), errores1, progress),
        AnnexOutcome::Done);
    ASSERT_EQ(
        annexes_var::computeAnnex2(demoInputs(QStringLiteral("Generación Anexo 2")), errores2, progress),
        AnnexOutcome::Done);
    {
        session::DialogScript script;
        script.then([](QDialog& d) { d.accept(); });
        ASSERT_EQ(annexes_var::postAnnex1(demoInputs(QStringLiteral("Generación Anexo 1")), progress),
                  AnnexOutcome::Done);
    }
    namespace pin = test::pinned;
    pin::expect(QStringLiteral("ANEXO1\n") +
                    pin::rows(env, QStringLiteral("SELECT * FROM YQ_SUP_1122_ANEXO1 ORDER BY Folio_interno, "
                                                  "Item_OMD")) +
                    QStringLiteral("\nERRORES1\n") + pin::rows(errores1.T_Paradox) +
                    QStringLiteral("\nANEXO2\n") +
                    pin::rows(env, QStringLiteral("SELECT * FROM YQ_SUP_1122_ANEXO2 ORDER BY Folio_interno, "
                                                  "Item_OMD")) +
                    QStringLiteral("\nERRORES2\n") + pin::rows(errores2.T_Paradox) +
                    QStringLiteral("\nASIENTOS\n") + pin::journal(env),
                QStringLiteral("annexes_var/data/annexes_demo.txt"));
}

}  // namespace
