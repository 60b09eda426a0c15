// unity-build: separate (its file-local names repeat those of a file beside it)
// The look-ups the read steps of files B1 to B14 make per holding find their rows through an index:
// over the demo company copied once and twice, no statement that runs more often with the second
// copy reads a table that grows with the portfolio whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "circular1835/auto/TFrmProcesoAutomatico1835.h"
#include "circular1835/b12_b14/B12ReadStep.h"
#include "circular1835/b12_b14/B14ReadStep.h"
#include "circular1835/b13/B13ReadStep.h"
#include "circular1835/support/AutomaticRunDemo.h"
#include "circular1835/support/B13DemoClosing.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/ProgressWindows.h"
#include "support/QueryPlans.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ReadStepPlans, NoPerHoldingLookUpOfFilesB1ToB14ReadsAGrowingTableWhole) {
    bool vigila = true;
    const QStringList escaneos = test::perHoldingFullScans(
        [](test::TestEnv& env) { test::insertB13Closing(env); },
        [](test::TestEnv& env) {
            test::startConsolidatedDemoRun(env);
            QTemporaryDir carpeta;
            {
                TFrmProcesoAutomatico1835 ventana;
                ventana.muestraErrores = [] {};
                test::chooseConsolidatedDemoClosing(ventana);
                ventana.DirectoryEdit1->setText(carpeta.path());
                ventana.Chk_Marca->setChecked(true);
                ventana.Chk_MarcaClick();
                ventana.Boton_EjecutarClick();
                EXPECT_TRUE(ventana.fallidos.isEmpty()) << ventana.fallidos.join(u", "_s).toStdString();
            }
            test::closeProgressWindows();
            DM_Global_Var().bCierre = true;
            generator::ErrorList errores(60);
            generator::Inputs form;
            form.cartera = u"VIDA01"_s;
            form.fechaProceso = core::EncodeDate(2024, 6, 30);
            circular1835::ejecutaLecturaB12(form, errores);
            form.fechaProceso = core::EncodeDate(2024, 10, 31);
            circular1835::ejecutaLecturaB13(form, errores);
            form.fechaProceso = core::EncodeDate(2024, 6, 28);
            circular1835::ejecutaLecturaB14(form, errores);
            DM_Global_Var().bCierre = false;
            test::closeProgressWindows();
            env.ui().clear();
        },
        &vigila);
    if (!vigila)
        GTEST_SKIP() << "the plans are read on the embedded database only";
    EXPECT_TRUE(escaneos.isEmpty()) << escaneos.join(u"\n"_s).toStdString();
}

}  // namespace
