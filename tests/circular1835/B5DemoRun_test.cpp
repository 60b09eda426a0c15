// The B5 read step on the demo closings (VIDA01, 28/06/2024 and 27/02/2026), run from its window
// after the read steps of files B1, B2 and B4 of the same day, as a user runs them; the second
// closing gives a row of every record type and its file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "circular1835/b1/TFrmGeneracionb1.h"
#include "circular1835/b2/TFrmGeneracionb2.h"
#include "circular1835/b3_b4_b6/TFrmgeneracionb4.h"
#include "circular1835/b5/TFrmGeneracionb5.h"
#include "circular1835/support/B1DemoClosing.h"
#include "circular1835/support/B2DemoClosing.h"
#include "circular1835/support/B4DemoClosing.h"
#include "circular1835/support/FileRecords.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using Fin = generator::ReadOutcome::Fin;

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
    EXPECT_EQ(rows(env,
                   u"SELECT NEMOTECNICO, TIPO_INSTRUMENTO, UNIDADES, VALOR_CUOTA, COSTO_HISTORICO,"
                   " VALOR_MERCADO, VALOR_FINAL, PRESENCIA_BURSATIL, SEGMENTO_FONDO, SUBYACENTE"
                   " FROM YQ_SUP_1835_B5_3 WHERE FECHA_PROCESO = '2024-06-28' ORDER BY NEMOTECNICO"_s),
              (QStringList{u"AAPL | ACE | 500 | 0 | 82716 | 87960 | 87960 | CPRE |  | "_s,
                           u"ISHEMERG | CFME | 3000 | 40500 | 0 | 121500 | 121500 | CPRE | AC | RV"_s}));
    EXPECT_TRUE(rows(env, u"SELECT * FROM YQ_SUP_1835_B5_4 WHERE FECHA_PROCESO = '2024-06-28'"_s).isEmpty());
    EXPECT_EQ(rows(env, u"SELECT FILIAL FROM YQ_SUP_1835_B5_5 WHERE FECHA_PROCESO = '2024-06-28'"_s),
              QStringList{u"CORDUSA"_s});
}

// A generator window's read step over VIDA01 at the date, as the user starts it; its error rows.
template <class Window>
QStringList leeDelDia(Window& w, const QString& fecha) {
    w.opcionesLectura.muestraErrores = [] {};
    w.opcionesLectura.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    w.Combo_Cartera->setEditText(u"VIDA01"_s);
    w.Fecha_Proceso->setText(fecha);
    w.BtnLecturaClick();
    DM_Global_Var().bCierre = false;
    EXPECT_EQ(w.ultimaLectura.fin, Fin::Terminado) << w.windowTitle().toStdString();
    QStringList errores;
    for (const auto& e : w.T_Paradox.rows())
        errores << e.nemotecnico.trimmed() + u" "_s + e.moduloError;
    return errores;
}

TEST(B5DemoRun, TheFullClosingGivesEveryRecordTypeAndItsFile) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    const QString fecha = u"27/02/2026"_s;
    {
        TFrmGeneracionb1 b1;
        env.ui().answerQuestion(true);  // no maturity projection at the date: go on
        // The note comes with two warnings only (its price source and its listing), and no holding
        // is in error: the recognition bond that matured in 2024 was collected in January.
        for (const QString& e : leeDelDia(b1, fecha))
            EXPECT_TRUE(e.startsWith(u"UST4.25-34"_s) && e.contains(u"ADVERTENCIA"_s)) << e.toStdString();
    }
    {
        TFrmGeneracionb2 b2;
        EXPECT_EQ(leeDelDia(b2, fecha).join(u'\n').toStdString(), "");
    }
    {
        TFrmgeneracionb4 b4;
        EXPECT_EQ(leeDelDia(b4, fecha).join(u'\n').toStdString(), "");
    }
    TFrmGeneracionb5 w;
    EXPECT_EQ(leeDelDia(w, fecha).join(u'\n').toStdString(), "");

    // Type 2, the note's February lot (thousands, from the market valuation in pesos): present
    // value at purchase 283,318,920 and at market 283,538,340, the final value as B1 rounds it;
    // bought at 300,000 x 282,007,500 / 300,000 pesos; 27/02/2026 to 15/05/2034 is 98 months and
    // 18 days, 99; the trading motive valued at market: method and criterion "VR". (The nominal is
    // read whole: through ODBC a real 300000 reads back as "3e+05".)
    EXPECT_EQ(
        rows(env,
             u"SELECT FOLIO_INTERNO, NEMOTECNICO, TIPO_INSTRUMENTO, ISIN_CUSIP, MONEDA_EQUIV,"
             " CAST(VALOR_NOMINAL AS INTEGER), TASA_COMPRA, VALOR_PTE_UM_CPA, VALOR_COMPRA, TASA_MERCADO,"
             " VALOR_DE_MERCADO, VALOR_FINAL, PROV_VOLUNTARIA, CLASIFICACION_INVERSION, TSA,"
             " METOD_CLASIF_VALORIZ_EEFF, CRITERIO_VALORIZACION, NOMBRE_CUSTODIO, PLAZO_AL_VCTO,"
             " DURACION, TIPO_AMORTIZACION, EFECTO_PATRIMONIO, INGRESO"
             " FROM YQ_SUP_1835_B5_2 WHERE FECHA_PROCESO = '2026-02-27'"_s),
        QStringList{u"90601 | UST4.25-34 | BE | US91282CKQ32 | US$ | 300000 | 4.35 | 283318.92 |"
                    " 282007500 | 4.33 | 283538.34 | 283538 | 0 | N | NO | VR | VR | Pershing LLC |"
                    " 99 | 7.02 | 3 | SI | N"_s});
    // Type 3: AAPL, 500 shares at 228,000 bought at 165,432.1 (cost 82,716.05), the exchange of its
    // latest share purchase (folio 90602, on the Nasdaq); VTI, 1,200 units of a fund at 259,500,
    // its unit value and its exchange.
    EXPECT_EQ(
        rows(env,
             u"SELECT NEMOTECNICO, TIPO_INSTRUMENTO, BOLSA, UNIDADES, COSTO_HISTORICO, VALOR_CUOTA,"
             " VALOR_MERCADO, VALOR_FINAL, PRESENCIA_BURSATIL, TIPO_FONDO, CUSTODIADO, INGRESO"
             " FROM YQ_SUP_1835_B5_3 WHERE FECHA_PROCESO = '2026-02-27' ORDER BY NEMOTECNICO"_s),
        (QStringList{u"AAPL | ACE | NASDAQ | 500 | 82716 | 0 | 114000 | 114000 | CPRE | AC | S | N"_s,
                     u"VTI | ETF | NASDAQ | 1200 | 0 | 259500 | 311400 | 311400 | CPRE | AC | S | N"_s}));
    // Type 4, the office in Miami in thousands of dollars: book value 2,085 above the appraisal of
    // 2,040,000 (2,040), so a provision of 45 and a final value of 2,040; the appraisal over
    // 250 m2 of land is 8,160 a m2 and over 1,000 built, 2,040.
    EXPECT_EQ(
        rows(env,
             u"SELECT ROL, PAIS, OFICINA, PISO_COMPLETO, DESTINO, USO, PORCEN_USO_PROPIO,"
             " TIPO_INSTRUMENTO, TIPO_INSTRUMENTO_TXT, UBICACION, FECHA_DE_COMPRA, MONEDA_BRAIZ,"
             " COSTO_HISTORICO, DEPRECIACION_ACUMU, VALOR_CONTABLE, TASACION, FECHA_TASACION,"
             " PROVISION, VALOR_FINAL, TIPO_FONDO, TSA, VALOR_TASACION_TERRENO_M2,"
             " VALOR_TASACION_CONSTRU_M2 FROM YQ_SUP_1835_B5_4 WHERE FECHA_PROCESO = '2026-02-27'"_s),
        QStringList{u"90601-00001 | US | S | S | OF | P | 100 | BRAIZ | F | 1450 Brickell Avenue, piso 18,"
                    " Miami | 2025-11-14 | US$ | 2096 | 11 | 2085 | 2040000 | 2025-12-10 | 45 | 2040 | GRAL |"
                    " NO | 8160 | 2040"_s});
    // Type 5, kept by hand and left alone: its equity 50,110 in full plus the higher value 1,250.
    EXPECT_EQ(rows(env,
                   u"SELECT FILIAL, PARTICIPACION, PATRIMONIO_FILIAL, VALOR_INVERSION, VALOR_FINAL"
                   " FROM YQ_SUP_1835_B5_5 WHERE FECHA_PROCESO = '2026-02-27'"_s),
              QStringList{u"CORDUSA | 100 | 50110 | 1250 | 51360"_s});

    // The file: its header, a record per row in type order, and a trailer counting all seven.
    QTemporaryDir dir;
    w.DirectoryEdit1->setText(dir.path());
    w.BtnGeneraClick();
    ASSERT_TRUE(w.ultimaEscritura.ok) << env.ui().lastMessage().text.toStdString();
    const QStringList r = test::fileRecords(w.ultimaEscritura.archivo);
    QString tipos;
    for (const QString& line : r)
        tipos += line.left(1);
    EXPECT_EQ(tipos, u"1233456"_s);
    ASSERT_EQ(r.size(), 7);
    EXPECT_EQ(r[6].left(7), u"6000007"_s);
}

}  // namespace
