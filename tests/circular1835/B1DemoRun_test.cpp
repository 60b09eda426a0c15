// The B1 read step on the demo closing, as a user runs it from the window: the life portfolio's
// holdings of 28/06/2024 into the work table.
#include <gtest/gtest.h>

#include <algorithm>

#include <QProgressBar>

#include "circular1835/support/B1DemoClosing.h"
#include "core/db/Query.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(B1DemoRun, TheDemoClosingFillsTheWorkTable) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing demo{env};
    TFrmGeneracionb1* window = demo.window.get();
    int& reportes = demo.reportes;

    core::Query q = env.db().query();
    q.exec(u"SELECT Folio_interno, Item_OMD, Nemotecnico FROM YQ_SUP_1835_B1 ORDER BY Folio_interno"_s);
    QStringList filas;
    while (q.next()) filas << q.asString(0) + u"/"_s + q.asString(1) + u" "_s + q.asString(2);
    QStringList errores;
    for (const auto& e : window->T_Paradox.rows()) errores << e.nemotecnico + u": "_s + e.moduloError;
    // One row per holding the selection gives, save those the demo leaves incomplete on purpose or
    // by omission: the mortgage loan and the leasing (no custody class the run's pickers accept)
    // and the matured recognition bond (its investment motive has no regulator code).
    EXPECT_EQ(filas, (QStringList{u"1001/1 BCU0300130"_s, u"8501/1 BEST-D"_s, u"8502/1 BCMPC-H"_s, u"8503/1 BEST-F"_s,
                                  u"8504/1 BCU0300130"_s, u"8507/1 AL65150330"_s}))
        << errores.join(u'\n').toStdString();
    // A holding without a row has its reason in the error list; the others carry warnings only.
    for (const QString& ticker : {u"MH-8505"_s, u"LE-8506"_s, u"AL60150524"_s}) {
        EXPECT_TRUE(std::any_of(errores.begin(), errores.end(), [&](const QString& e) {
            return e.startsWith(ticker + u":"_s) && !e.contains(u"ADVERTENCIA"_s);
        })) << ticker.toStdString();
    }
    for (const QString& e : errores) {
        const bool sinFila = e.startsWith(u"MH-8505"_s) || e.startsWith(u"LE-8506"_s) || e.startsWith(u"AL60150524"_s);
        EXPECT_TRUE(sinFila || e.contains(u"ADVERTENCIA"_s)) << e.toStdString();
    }
    EXPECT_EQ(reportes, 1);  // the list is shown at the end of the run
    // The record bar counted the selection's holdings and is back at 0 after a normal end.
    EXPECT_EQ(window->ProgressBar1->maximum(), 9);
    EXPECT_EQ(window->ProgressBar1->value(), 0);
}

}  // namespace
