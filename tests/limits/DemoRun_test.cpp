// The demo limits process over the demo closing: the Central Bank bonds held at 28 June 2024 are
// the positions of its valuation group, valued in pesos, and nothing goes to the error list.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "limits/LimitsRun.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

TEST(LimitsDemoRun, TheDemoProcessReachesItsGroups) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    TCalculoLimitesRun run;
    QStringList errors;
    QStringList groups;
    run.Inserta_Errores = [&](const QString& m, const QString& t, const QString&) { errors << m + t; };
    run.progress = [&](int line, int position, int, const QString& text) {
        if (line == 1 && position > 0) groups << text;
    };
    run.in.sProceso = u"SBS-1041"_s;
    run.in.dFecha_Cierre = core::EncodeDate(2024, 6, 28);
    run.in.carteras = {u"PATRIM01"_s, u"VIDA01"_s};
    run.in.empresas = {u"CORDILLERA"_s};
    run.in.sMoneda_Nacional = u"CLP"_s;
    run.stamp.pid = 1;
    ASSERT_EQ(run.run(), limits::RunOutcome::Done);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(groups, (QStringList{u"Obteniendo Grupo: B1ESTADO"_s, u"Obteniendo Grupo: BANCARIO"_s,
                                   u"Obteniendo Grupo: BCVALOR"_s, u"Obteniendo Grupo: DERIVADOS"_s,
                                   u"Obteniendo Grupo: ESTATAL"_s}));
    ASSERT_GT(run.T_TmpDatos.recordCount(), 0);
    for (int r : run.T_TmpDatos.rows()) {
        EXPECT_EQ(run.T_TmpDatos.at(r, u"Codigo_RTPR"_s).asString(), u"BCVALOR"_s);
        EXPECT_EQ(run.T_TmpDatos.at(r, u"Emisor"_s).asString().trimmed(), u"BCENTRAL"_s);
        EXPECT_GT(run.T_TmpDatos.at(r, u"Valor_Pte_mc_Cpa"_s).asFloat(), 0);
    }
}
