// The SVCI equity stock windows: every missing input said at once, and a calculation on the demo
// that makes the outputs usable.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/db/Query.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"
#include "svci/TFrmSusesoSVCIStockRv.h"
#include "svci/TFrmSusesoSVCIStockRvInt.h"

using namespace Qt::Literals::StringLiterals;

TEST(SvciStockRvWindows, EveryMissingInputIsSaidAndNothingRuns) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    svci::TFrmSusesoSVCIStockRv form;
    form.Combo_Cartera->setEditText(QString());
    form.EdFecha_Calculo->clear();
    form.DirectoryEdit1->clear();
    for (QComboBox* c :
         {form.custodia.Ed_Custodiable, form.custodia.Ed_Excepciones, form.custodia.Ed_NoCustodiable})
        c->setCurrentIndex(-1);
    session::reg::click(form, u"BTN_Calculo"_s);
    QStringList dichos;
    for (const auto& m : env.ui().messages())
        dichos << m.text;
    EXPECT_EQ(dichos,
              (QStringList{u"Debe Seleccionar una Cartera Válida"_s,
                           u"Debe Seleccionar Fecha de Cierre Válida"_s, u"Debe indicar Directorio Válido"_s,
                           u"Debe indicar Clasificacion Custodia Custodiable Válido"_s,
                           u"Debe indicar Clasificacion Custodia Excepcion Válido"_s,
                           u"Debe indicar Clasificacion Custodia no Custodiable Válido"_s}));
    EXPECT_FALSE(form.BtnExcel->isEnabled());

    svci::TFrmSusesoSVCIStockRvInt extranjero;
    env.ui().clear();
    extranjero.Combo_Cartera->setEditText(QString());
    extranjero.EdFecha_Calculo->clear();
    extranjero.DirectoryEdit1->clear();
    session::reg::click(extranjero, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().messages().size(), 3);
}

TEST(SvciStockRvWindows, TheDemoLotIsCalculatedFromTheWindow) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    svci::TFrmSusesoSVCIStockRv form;
    EXPECT_EQ(form.windowTitle(), u"Stock RV Nacional"_s);
    EXPECT_FALSE(form.Btn_GeneraXML->isEnabled());
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    form.EdFecha_Calculo->setText(u"28/06/2024"_s);
    form.DirectoryEdit1->setText(u"/tmp"_s);
    session::reg::click(form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    EXPECT_TRUE(form.BtnExcel->isEnabled());
    EXPECT_TRUE(form.Btn_GeneraXML->isEnabled());
    core::Query q(env.db());
    // The demo's CMPC shares: 1,000 and 500 bought, 1,200 sold, 300 still held.
    q.exec(u"SELECT FOLIO_INTERNO, VALOR_NOMINAL FROM YQ_SVCI_STOCK_RV"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), u"9222"_s);
    EXPECT_DOUBLE_EQ(q.asDouble(1), 300);
    EXPECT_FALSE(q.next());
}
