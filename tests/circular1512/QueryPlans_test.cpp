// unity-build: separate (its file-local names repeat those of a file beside it)
// The look-ups the maturity projection makes per holding find their rows through an index: over the
// demo company copied once and twice, no statement that runs more often with the second copy reads
// a table that grows with the portfolio whole.
#include <gtest/gtest.h>

#include <QDialog>

#include "circular1512/forms/TFrmGenProyVctos.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/QueryPlans.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ProjectionPlans, NoPerHoldingLookUpReadsAGrowingTableWhole) {
    bool vigila = true;
    const QStringList escaneos = test::perHoldingFullScans(
        [](test::TestEnv&) {},
        [](test::TestEnv&) {
            test::startDemoUserSession();
            DM_Variables_Menu().sDriver = u"SQLITE"_s;
            auto form = std::make_unique<TFrmGenProyVctos>();
            form->show();
            session::DialogScript script;
            script.then([](QDialog& d) { d.close(); });  // the preview of the holdings in error
            session::reg::fill(*form, u"edFecha_Proceso"_s, u"28/06/2024"_s);
            session::reg::click(*form, u"BTN_Proceso"_s);
            form.reset();
            delete Mensajes_Procesos::FrmMensajesProcesos.data();
        },
        &vigila);
    if (!vigila)
        GTEST_SKIP() << "the plans are read on the embedded database only";
    EXPECT_TRUE(escaneos.isEmpty()) << escaneos.join(u"\n"_s).toStdString();
}

}  // namespace
