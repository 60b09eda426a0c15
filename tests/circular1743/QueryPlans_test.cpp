// unity-build: separate (its file-local names repeat those of a file beside it)
// The look-ups the files of circular 1743 (the initial position, the operations, the derivative
// positions B16 and DP) make per holding find their rows through an index: over the demo company
// copied once and twice, no statement that runs more often with the second copy reads a table that
// grows with the portfolio whole or by fewer columns than it states.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "circular1743/files/InitialPositionFile.h"
#include "circular1743/files/OperationsFile.h"
#include "circular1743/files/PositionFileWrite.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "support/DemoSession.h"
#include "support/QueryPlans.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(Circular1743Plans, NoPerHoldingLookUpOfTheFilesReadsAGrowingTableWhole) {
    bool vigila = true;
    const QStringList escaneos = test::perHoldingFullScans(
        [](test::TestEnv&) {},
        [](test::TestEnv& env) {
            test::startDemoUserSession();
            QTemporaryDir carpeta;
            core::NullProgress progreso;
            generator::ErrorList errores{60};
            generator::Inputs form;
            form.cartera = u"VIDA01"_s;
            form.fechaProceso = core::EncodeDate(2024, 6, 28);
            form.directorioDestino = carpeta.path();
            const auto dicho = [&env] { return env.ui().lastMessage().text.toStdString(); };
            EXPECT_TRUE(circular1743::writeInitialPositionFile(form, errores, env.ui(), progreso).ok) << dicho();
            EXPECT_TRUE(circular1743::writeOperationsFile(form, errores, env.ui(), progreso).ok) << dicho();
            for (const auto archivo : {circular1743::PositionFile::B16, circular1743::PositionFile::DP})
                EXPECT_TRUE(circular1743::writePositionFile(archivo, form, errores, env.ui(), progreso).ok) << dicho();
            env.ui().clear();
        },
        &vigila);
    if (!vigila)
        GTEST_SKIP() << "the plans are read on the embedded database only";
    EXPECT_TRUE(escaneos.isEmpty()) << escaneos.join(u"\n"_s).toStdString();
}

}  // namespace
