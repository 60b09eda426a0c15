// The B1 read step on the demo closing, as a user runs it from the window: the life portfolio's
// holdings of 28/06/2024 into the work table.
#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>

#include "circular1835/b1/TFrmGeneracionb1.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(B1DemoRun, TheDemoClosingFillsTheWorkTable) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    DM_Global_Var().dfecha_hora = core::EncodeDate(2024, 6, 28) + 0.5;  // the floating bond's rates
    auto window = std::make_unique<TFrmGeneracionb1>();
    int reportes = 0;
    window->opcionesLectura.muestraErrores = [&] { ++reportes; };
    window->Combo_Cartera->setEditText(u"VIDA01"_s);
    window->Fecha_Proceso->setText(u"28/06/2024"_s);
    env.ui().answerQuestion(true);  // no projection exists: go on
    window->BtnLecturaClick();
    DM_Global_Var().bCierre = false;

    core::Query q = env.db().query();
    q.exec(u"SELECT Folio_interno, Item_OMD, Nemotecnico FROM YQ_SUP_1835_B1 ORDER BY Folio_interno"_s);
    QStringList filas;
    while (q.next()) filas << q.asString(0) + u"/"_s + q.asString(1) + u" "_s + q.asString(2);
    QStringList errores;
    for (const auto& e : window->T_Paradox.rows()) errores << e.nemotecnico + u": "_s + e.moduloError;
    // One row per holding the selection gives, save those the demo leaves incomplete on purpose or
    // by omission: the mortgage loan and the leasing (no ticker definition), the matured
    // recognition bond (no index value at its issue) and the floating bond (May's TAB30 fixing of
    // its current coupon is left out of the demo).
    EXPECT_EQ(filas, (QStringList{u"1001/1 BCU0300130"_s, u"8501/1 BEST-D"_s, u"8502/1 BCMPC-H"_s,
                                  u"8504/1 BCU0300130"_s, u"8507/1 AL65150330"_s}))
        << errores.join(u'\n').toStdString();
    // A holding without a row has its reason in the error list; the others carry warnings only.
    for (const QString& ticker : {u"MH-8505"_s, u"LE-8506"_s, u"AL60150524"_s, u"BEST-F"_s}) {
        EXPECT_TRUE(std::any_of(errores.begin(), errores.end(), [&](const QString& e) {
            return e.startsWith(ticker + u":"_s) && !e.contains(u"ADVERTENCIA"_s);
        })) << ticker.toStdString();
    }
    for (const QString& e : errores) {
        const bool sinFila = e.startsWith(u"MH-8505"_s) || e.startsWith(u"LE-8506"_s) || e.startsWith(u"AL60150524"_s) ||
                             e.startsWith(u"BEST-F"_s);
        EXPECT_TRUE(sinFila || e.contains(u"ADVERTENCIA"_s)) << e.toStdString();
    }
    EXPECT_EQ(reportes, 1);  // the list is shown at the end of the run
    // The record bar counted the selection's holdings and is back at 0 after a normal end.
    EXPECT_EQ(window->ProgressBar1->maximum(), 9);
    EXPECT_EQ(window->ProgressBar1->value(), 0);
}

}  // namespace
