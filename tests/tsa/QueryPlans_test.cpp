// unity-build: separate (its file-local names repeat those of a file beside it)
// The look-ups the adequacy-test engine makes per position find their rows through an index: over
// the demo company copied once and twice, no statement that runs more often with the second copy
// reads a table that grows with the portfolio whole.
#include <gtest/gtest.h>

#include <QApplication>

#include "DemoPortfolios.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/QueryPlans.h"
#include "support/TestEnv.h"
#include "tsa/engine/Tdm_calcula_tsa.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(TsaEnginePlans, NoPerPositionLookUpReadsAGrowingTableWhole) {
    bool vigila = true;
    const QStringList escaneos =
        test::perHoldingFullScans([](test::TestEnv& env) { tsa_test::eligeCarterasDemo(env); },
                                  [](test::TestEnv&) {
                                      test::startDemoUserSession();
                                      DM_Variables_Menu().sDriver = u"SQLITE"_s;
                                      DM_Variables_Menu().sLlamado_Desde = u"NCG188"_s;
                                      tsa::Tdm_calcula_tsa dm;
                                      tsa::ArgumentosTSA a;
                                      a.sOrigen_Llamada = u"TSA_COMPANIAS_NEW"_s;
                                      a.dFecha_Cierre = test::dmy(28, 6, 2024);
                                      a.sCartera = u"CONSOLIDA"_s;
                                      a.sProceso = u"PROC-TSA"_s;
                                      a.bDetalle_Flujos = true;
                                      a.CalculoSuficienciaInSuficiencia = true;
                                      a.Castigo_Default = a.Castigo_Prepago = true;
                                      a.Incorpora_Flujos_Externos = a.Incorpora_RV = true;
                                      dm.Calcula_TSA(a);
                                      EXPECT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado);
                                      for (QWidget* w : QApplication::topLevelWidgets())
                                          if (qobject_cast<TFrmMensajesProcesos*>(w))
                                              delete w;
                                      DM_Variables_Menu().sLlamado_Desde.clear();
                                  },
                                  &vigila);
    if (!vigila)
        GTEST_SKIP() << "the plans are read on the embedded database only";
    EXPECT_TRUE(escaneos.isEmpty()) << escaneos.join(u"\n"_s).toStdString();
}

}  // namespace
