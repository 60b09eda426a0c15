// A run of the adequacy test after the asset selection changed the demo marks: the engine develops
// the operations marked then, and only those.

#include <gtest/gtest.h>

#include "DemoRun.h"
#include "support/TableRows.h"
#include "tsa/selection/AssetSelection.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using tsa::AssetPage;
using AssetSelectionRun = tsa_test::DemoRun;

QString developed(test::TestEnv& env) {
    return test::tableRows(env,
                           u"SELECT DISTINCT FOLIO_INTERNO, ITEM_OMD FROM YQ_SUP_TSA_FLUJOS_DET"
                           " WHERE ORIGEN = 'FLUJOS_RF' ORDER BY FOLIO_INTERNO, ITEM_OMD"_s);
}

TEST_F(AssetSelectionRun, ARerunDevelopsOnlyTheOperationsMarkedInTheSelection) {
    tsa_test::sinBonosDeLaCorrida(env);
    dm.Calcula_TSA(argumentos(true));
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
        << errores().join(u'\n').toStdString();
    // The demo marks: 1002/1 is out of the detail.
    EXPECT_EQ(developed(env), u"1001|1,1001|2"_s);

    // The three demo portfolios consolidated: 1001/2 leaves, 8501/1 enters, both in the detail.
    tsa::AssetSelectionScope s;
    s.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    s.cartera = u"CONSOLIDA"_s;
    s.consolida = true;
    s.pid = session::RunId();
    s.fechaCierre = s.fechaMarcas = tsa_test::kFecha;
    s.proceso = u"PROC-TSA"_s;
    tsa::AssetSelection sel;
    sel.loadAll(s, env.ui());
    const core::MemTable& rf = sel.table(AssetPage::RentaFija);
    for (int r : rf.rows()) {
        const QString clave =
            rf.at(r, u"Folio_Interno"_s).asString() + u'/' + rf.at(r, u"Item_Omd"_s).asString();
        if (clave == u"1001/2"_s)
            sel.setChecked(AssetPage::RentaFija, r, false);
        if (clave == u"8501/1"_s) {
            sel.setChecked(AssetPage::RentaFija, r, true);
            sel.setDetail(AssetPage::RentaFija, r, true);
        }
    }
    ASSERT_TRUE(sel.save(s, env.ui(), u"Incluye OMD."_s));

    dm.Calcula_TSA(argumentos(true));
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
        << errores().join(u'\n').toStdString();
    EXPECT_EQ(developed(env), u"1001|1,8501|1"_s);
}

}  // namespace
