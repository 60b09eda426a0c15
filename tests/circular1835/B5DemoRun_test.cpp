// The B5 read step on the demo closing (VIDA01, 28/06/2024), run from its window after the read
// steps of files B1, B2 and B4 of the same day, as a user runs them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "circular1835/b5/TFrmGeneracionb5.h"
#include "circular1835/support/B1DemoClosing.h"
#include "circular1835/support/B2DemoClosing.h"
#include "circular1835/support/B4DemoClosing.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using Fin = circular1835::generator::ReadOutcome::Fin;

namespace {

QStringList rows(test::TestEnv& env, const QString& sql) {
    QStringList out;
    core::Query q = env.db().query();
    q.exec(sql);
    while (q.next()) {
        QStringList cols;
        for (int i = 0; i < q.columnNames().size(); ++i)
            cols << q.asString(i);
        out << cols.join(u" | "_s);
    }
    return out;
}

TEST(B5DemoRun, TheDemoClosingFillsTheForeignRows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    { test::B1DemoClosing b1(env); }
    {
        test::B2DemoClosing b2(env);
        b2.read();
    }
    {
        test::B4DemoClosing b4;
        b4.read();
    }
    env.ui().clear();
    TFrmGeneracionb5 w;
    int reportes = 0;
    w.opcionesLectura.muestraErrores = [&] { ++reportes; };
    w.opcionesLectura.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    w.Combo_Cartera->setEditText(u"VIDA01"_s);
    w.Fecha_Proceso->setText(u"28/06/2024"_s);
    env.ui().answerQuestion(true);  // the demo's rows of the day are replaced
    w.BtnLecturaClick();
    ASSERT_EQ(w.ultimaLectura.fin, Fin::Terminado) << env.ui().lastMessage().text.toStdString();

    // The foreign share and fund of file B2 reach the pass with nothing missing.
    QStringList errores;
    for (const auto& e : w.T_Paradox.rows())
        errores << e.nemotecnico + u" "_s + e.moduloError;
    EXPECT_EQ(errores.join(u'\n').toStdString(), "");
    EXPECT_EQ(reportes, 0);
    // The hand-kept note survives; the read step's rows of the day that the demo held are gone.
    EXPECT_EQ(
        rows(env, u"SELECT NEMOTECNICO, INGRESO FROM YQ_SUP_1835_B5_2 WHERE FECHA_PROCESO = '2024-06-28'"_s),
        QStringList{u"BID-FRN-27 | S"_s});
    // In thousands of pesos: AAPL 500 shares at 175,920 (bought at 165,432.1); ISHEMERG 3,000 units
    // at 40,500.
    EXPECT_EQ(rows(env, u"SELECT NEMOTECNICO, TIPO_INSTRUMENTO, UNIDADES, VALOR_CUOTA, COSTO_HISTORICO,"
                        " VALOR_MERCADO, VALOR_FINAL, PRESENCIA_BURSATIL, SEGMENTO_FONDO, SUBYACENTE"
                        " FROM YQ_SUP_1835_B5_3 WHERE FECHA_PROCESO = '2024-06-28' ORDER BY NEMOTECNICO"_s),
              (QStringList{u"AAPL | ACE | 500 | 0 | 82716 | 87960 | 87960 | CPRE |  | "_s,
                           u"ISHEMERG | CFME | 3000 | 40500 | 0 | 121500 | 121500 | CPRE | AC | RV"_s}));
    EXPECT_TRUE(rows(env, u"SELECT * FROM YQ_SUP_1835_B5_4 WHERE FECHA_PROCESO = '2024-06-28'"_s).isEmpty());
    EXPECT_EQ(rows(env, u"SELECT FILIAL FROM YQ_SUP_1835_B5_5 WHERE FECHA_PROCESO = '2024-06-28'"_s),
              QStringList{u"CORDUSA"_s});
}

}  // namespace
