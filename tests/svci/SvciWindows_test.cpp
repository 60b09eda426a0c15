// The SVCI windows: a calculation from the window and the output buttons it makes usable.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"
#include "svci/TFrmSVCIStockRf_Int.h"
#include "svci/TFrmSusesoSVCITablaDesarrollo.h"

using namespace Qt::Literals::StringLiterals;

TEST(SvciWindows, TheForeignStockSendsFromTheStartAndExportsAfterACalculation) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    env.exec(
        u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        u"Fecha_Hasta,"
        u" Codigo_Equiv) VALUES ('SVS-1835', 'MOTIVO', 'BCS', '2000-01-01', NULL, 'N')"_s);
    auto* form = new svci::TFrmSVCIStockRf_Int;
    EXPECT_EQ(form->windowTitle(), u"Stock RF (Valorización Cartera) SVCI (Int)"_s);
    EXPECT_TRUE(form->BtnGenera->isEnabled());
    EXPECT_FALSE(form->BtnExcel->isEnabled());
    session::reg::fill(*form, u"Combo_Cartera"_s, u"VIDA01"_s);
    form->EdFecha_Calculo->setText(u"28/06/2024"_s);
    session::reg::click(*form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    EXPECT_EQ(form->BTN_Calculo->text(), u"&Proceso"_s);
    EXPECT_TRUE(form->BtnExcel->isEnabled());
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(DM_Global_Var().sValorizacion_Proceso, u"NO"_s);
    delete form;
}

TEST(SvciWindows, TheDevelopmentTablesOutputsWaitForACalculation) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    svci::TFrmSusesoSVCITablaDesarrollo form;
    EXPECT_EQ(form.windowTitle(), u"Tabla de Desarrollo SVCI "_s);
    EXPECT_FALSE(form.BtnGenera->isEnabled());
    EXPECT_FALSE(form.BtnExcel->isEnabled());
    EXPECT_FALSE(form.BTN_Errores->isEnabled());
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    form.EdFecha_Calculo->setText(u"28/06/2024"_s);
    session::reg::click(form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    EXPECT_TRUE(form.BTN_Calculo->isEnabled());
    EXPECT_TRUE(form.BtnGenera->isEnabled());
    EXPECT_TRUE(form.BtnExcel->isEnabled());
    core::Query q(env.db());
    // The demo's three bonds not reported in May.
    q.exec(
        u"SELECT COUNT(DISTINCT NEMOTECNICO) FROM YQ_SVCI_TABLA_DESARROLLO WHERE FECHA_PROCESO = '2024-06-28'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 3);
}
