// The SUSESO equity movements window: a calculation from the window makes its file and copy usable.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "core/db/Query.h"
#include "mutuals_suseso/TFrmSuseso_DetalleRV.h"
#include "session/DM_Global_Var.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

TEST(SusesoDetalleRvWindow, ThePeriodsMovementsAreCalculatedFromTheWindow) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    auto* form = new mutuals_suseso::TFrmSuseso_DetalleRV;
    EXPECT_EQ(form->windowTitle(), u"Operaciones  Renta Variable"_s);
    EXPECT_FALSE(form->BtnGenera->isEnabled());
    EXPECT_FALSE(form->BtnExcel->isEnabled());
    session::reg::fill(*form, u"Combo_Cartera"_s, u"VIDA01"_s);
    form->EdFecha_Inicial->setText(u"01/01/2023"_s);
    form->EdFecha_Calculo->setText(u"31/01/2024"_s);
    session::reg::click(*form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    EXPECT_TRUE(form->BtnGenera->isEnabled());
    EXPECT_TRUE(form->BtnExcel->isEnabled());
    core::Query q(env.db());
    // The demo's two purchases and one sale of CMPC shares in 2023.
    q.exec(u"SELECT COUNT(*) FROM YQ_SUS_DETALLE_RV WHERE FECHA_PROCESO = '2024-01-31'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 3);
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(DM_Global_Var().sValorizacion_Proceso, u"NO"_s);
    delete form;
}
