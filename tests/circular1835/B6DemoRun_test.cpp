// unity-build: separate (its file-local names repeat those of a file beside it)
// The B6 read step on the demo closing, as a user runs it from the window: the register's other
// investments of 28/06/2024 translated into the work table (fund, portfolio name, custody,
// supervisor codes), a portfolio without fund classification refused into the error list, the
// depositable investments of the B1 and B2 work tables refreshed into the register (twice gives the
// same rows), and failures half way in the copy and in the refresh.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "circular1835/MenuEntries.h"
#include "circular1835/other_investments/OtherInvestmentsRefresh.h"
#include "circular1835/support/B6DemoClosing.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/shell/MenuCatalog.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"
#include "circular1835/support/RegisterChecks.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Fin = generator::ReadOutcome::Fin;

QString column(test::TestEnv& env, const QString& codigo, const QString& col, const QString& nemo = QString()) {
    return env.db()
        .scalar(u"SELECT "_s + col + u" FROM YQ_SUP_1835_B6 WHERE CODIGO_INVERSION = :c AND COALESCE(NEMOTECNICO, '') = :n"_s,
                {{u":c"_s, codigo}, {u":n"_s, nemo}})
        .toString()
        .trimmed();
}

TEST(B6DemoRun, TheDemoClosingCopiesTheRegisterIntoTheWorkTable) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B6DemoClosing demo;
    demo.read();
    ASSERT_EQ(demo.window->ultimaLectura.fin, Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(demo.window->ultimaLectura.insertados, 5);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    EXPECT_TRUE(demo.window->T_Paradox.empty());

    struct Case {
        const char* codigo;
        const char* nemo;
        const char* col;
        const char* valor;
    };
    for (const Case& c : {
             // A "GRUPO" node other than "VIDA" is the general fund; a plain portfolio gives no name.
             Case{"EQUIPOS-01", "", "FONDO", "GRAL"},
             Case{"EQUIPOS-01", "", "DESCRIPCION_FONDO", "NO APLICA"},
             Case{"EQUIPOS-01", "", "NOMBRE_CARTERA", "NO APLICA"},
             // The supervisor's codes of currency and country; the head's order item.
             Case{"EQUIPOS-01", "", "UNIDAD_MONETARIA", "$$"},
             Case{"FONDO-EXT-01", "VANGUARD-TOTAL-WORLD", "UNIDAD_MONETARIA", "US$"},
             Case{"FONDO-EXT-01", "VANGUARD-TOTAL-WORLD", "PAIS", "US"},
             Case{"FONDO-EXT-01", "VANGUARD-TOTAL-WORLD", "ITEM_ORDEN", "2"},
             // Only a foreign custody keeps its description.
             Case{"EQUIPOS-01", "", "Descripcion_Custodia", ""},
             Case{"FONDO-EXT-01", "VANGUARD-TOTAL-WORLD", "Descripcion_Custodia",
                  "Pershing LLC custodio de los valores en el extranjero"},
             // A regulator that is an identity is written by its name.
             Case{"FONDO-EXT-01", "VANGUARD-TOTAL-WORLD", "REGULADOR", "Banco Santander-Chile"},
             // "S" and "SI" are "SI", anything else "NO"; the own model's "S"/"N" become "SI"/"NO".
             Case{"EQUIPOS-01", "", "TSA", "SI"},
             Case{"CXC-ARRIENDOS", "", "TSA", "NO"},
             Case{"CXC-ARRIENDOS", "", "MODELO_VALORACION", "SI"},
             Case{"EQUIPOS-01", "", "MODELO_VALORACION", "NO"},
             Case{"CXC-ARRIENDOS", "", "MODELO_PROPIO_DETERIORO", "SI"},
             Case{"EQUIPOS-01", "", "MODELO_PROPIO_DETERIORO", "NO"},
             Case{"EQUIPOS-01", "", "Activo_Margen", "N"},
             // Two tickers of one fund kind stay two rows.
             Case{"OTROS-FONDOS", "CFIRENTA", "VALOR_FINAL", "320"},
             Case{"OTROS-FONDOS", "CFMAHORRO", "VALOR_FINAL", "118"},
         }) {
        EXPECT_EQ(column(env, QString::fromLatin1(c.codigo), QString::fromLatin1(c.col), QString::fromLatin1(c.nemo))
                      .toStdString(),
                  c.valor)
            << c.codigo << " " << c.col;
    }
}

// A portfolio under "CLAFON-132" takes its node as fund and its own description, whatever its
// "GRUPO" node; one under neither is refused row by row into the error list.
TEST(B6DemoRun, TheFundClassificationOfThePortfolioDecidesOrRefuses) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    {
        test::B6DemoClosing demo(u"CUI01"_s);
        demo.read();
        ASSERT_EQ(demo.window->ultimaLectura.fin, Fin::Terminado);
        EXPECT_EQ(column(env, u"MOBILIARIO-01"_s, u"FONDO"_s), u"OTRO"_s);
        EXPECT_TRUE(column(env, u"MOBILIARIO-01"_s, u"DESCRIPCION_FONDO"_s).startsWith(u"Seguros con Cuenta"_s));
        EXPECT_EQ(column(env, u"MOBILIARIO-01"_s, u"NOMBRE_CARTERA"_s), u"NO APLICA"_s);
    }
    test::B6DemoClosing demo(u"GENERAL01"_s);
    demo.read();
    EXPECT_EQ(demo.window->ultimaLectura.insertados, 0);
    ASSERT_EQ(demo.window->T_Paradox.rows().size(), 1u);
    const generator::ErrorRow& e = demo.window->T_Paradox.rows().front();
    EXPECT_EQ(e.moduloError, u"Clasificacion Cartera (CLAFON-132/GRUPO) :  : No Existe Clasificacion de cartera ;GENERAL01"_s);
    EXPECT_EQ(e.instrumento, u"PSCO"_s);
    EXPECT_EQ(demo.reportes, 1);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_1835_B6 WHERE CARTERA = 'GENERAL01'"_s).toInt(), 0);
}

// A foreign ETF held in the B2 work table and a B1 holding whose instrument is declared become
// register rows of their kinds' supervisor codes; a second read of the date leaves the same
// register; the holdings of other portfolios are refreshed too but not copied.
TEST(B6DemoRun, TheRefreshTakesTheDepositableHoldingsOnceAndAgainTheSame) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B2 (Empresa, Cartera, Fecha_Proceso, Instrumento, Instrumento_Equiv, Nemotecnico,"
        " Nemotecnico_Txt, VALOR_COSTO, DETERIORO, Valor_Final, Valor_Mercado, Prohibicion, PAIS, MONEDA, Custodia,"
        " Custodia_INV, Descripcion_Custodia, SUSCEPTIBLE_CUSTODIA, CLASIFICACION_RIESGO, METOD_CLASIF_VALORIZ_EEFF,"
        " MODELO_VALORACION, MODELO_PROPIO_DETERIORO, CRITERIO_VALORIZACION) VALUES"
        " ('CORDILLERA', 'VIDA01', '2024-06-28', 'CFIE', 'CFIE', 'ISHEMERG', 'ISHEMERG', 700, 2, 690, 710, 'N', 'US',"
        " 'USD', 'PERSHING', 'EXT', 'Pershing LLC', 'S', 'BBB', 'VR', 'S', 'N', 'VR'),"
        " ('CORDILLERA', 'VIDA01', '2024-06-28', 'CFIE', 'CFIE', 'ISHEMERG', 'ISHEMERG', 300, 1, 295, 305, 'N', 'US',"
        " 'USD', 'PERSHING', 'EXT', 'Pershing LLC', 'S', 'BBB', 'VR', 'S', 'N', 'VR'),"
        " ('CORDILLERA', 'PATRIM01', '2024-06-28', 'CFIE', 'CFIE', 'ISHEMERG', 'ISHEMERG', 50, 0, 50, 51, 'N', 'US',"
        " 'USD', 'PERSHING', 'EXT', 'Pershing LLC', 'S', 'BBB', 'VR', 'S', 'N', 'VR');"
        "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta,"
        " Codigo_Equiv) VALUES ('OTRINVDEP', 'INSTRUM', 'BCU', '2020-01-01', NULL, 'PSFI');"
        "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta,"
        " Codigo_Equiv) VALUES ('OTRINVDEP', 'NEMOTECNIC', 'ISHEMERG', '2020-01-01', NULL, 'OIIF');"
        "INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)"
        " VALUES ('PERSHING', 1, 'One Pershing Plaza', 'US', '2000-01-01', NULL);"
        "INSERT INTO YQ_FIN_EMISOR_REGULADOR (Codigo_Identidad, Codigo_Instrumento, Emisor_Regulador, Fecha_Desde,"
        " Fecha_Hasta) VALUES ('BLACKROCK', 'CFIE', 'BSANTANDER', '2020-01-01', NULL);"
        "INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD, Nemotecnico,"
        " Nemotecnico_txt, EMISOR, INSTRUMENTO, Instrumento_Equiv, Moneda_Equiv, PAIS, Valor_Pte_MC_Cpa, Provision_MC,"
        " Valor_Final_MC, Valor_Pte_MC_Mdo, CUSTODIA, CUSTODIA_INV, TSA) VALUES"
        " ('CORDILLERA', 'VIDA01', '2024-06-28', 'CRF', '9001', 1, 'BCU0300330', 'BCU0300330', 'BCENTRAL', 'BCU',"
        " 'BCU', '$$', 'CL', 2500000, 15000, 2485000, 2600000, 'SINDIR', 'DCV', 'SI')"_s);
    test::B6DemoClosing demo;
    demo.read();
    ASSERT_EQ(demo.window->ultimaLectura.fin, Fin::Terminado) << env.ui().lastMessage().text.toStdString();

    // The two holdings of the ETF summed; B2 keeps its impairment in thousands, as the register does.
    EXPECT_EQ(column(env, u"INVEXT"_s, u"VALOR_FINAL"_s, u"ISHEMERG"_s), u"985"_s);
    EXPECT_EQ(column(env, u"INVEXT"_s, u"PROVISION_VOLUNTARIA"_s, u"ISHEMERG"_s), u"3"_s);
    EXPECT_EQ(column(env, u"INVEXT"_s, u"TSA"_s, u"ISHEMERG"_s), u"NO"_s);
    EXPECT_EQ(column(env, u"INVEXT"_s, u"ITEM_ORDEN"_s, u"ISHEMERG"_s), u"2"_s);
    EXPECT_EQ(column(env, u"INVEXT"_s, u"CLASIF_RIESGO_PAIS"_s, u"ISHEMERG"_s), u"AA+"_s);  // the custodian's country
    EXPECT_EQ(column(env, u"INVEXT"_s, u"DESCRIPCION_ACTIVOS"_s, u"ISHEMERG"_s), u"ETF de acciones de mercados emergentes"_s);
    // The regulator of the ETF's issuer (found through its ticker) for its instrument, by name.
    EXPECT_EQ(column(env, u"INVEXT"_s, u"REGULADOR"_s, u"ISHEMERG"_s), u"Banco Santander-Chile"_s);
    // A kind without supervisor code keeps no code; its custodian without address is listed.
    EXPECT_EQ(column(env, QString(), u"TIPO_INVERSION"_s, u"BCU0300330"_s), u"PSFI"_s);
    // Its amounts in pesos go into the register in thousands.
    const std::pair<QString, QString> enMiles[] = {{u"COSTO_ACUMULADO"_s, u"2500"_s},
                                                   {u"PROVISION_VOLUNTARIA"_s, u"15"_s},
                                                   {u"VALOR_FINAL"_s, u"2485"_s},
                                                   {u"VALOR_MERCADO"_s, u"2600"_s}};
    for (const auto& [columna, miles] : enMiles)
        EXPECT_EQ(column(env, QString(), columna, u"BCU0300330"_s), miles) << columna.toStdString();
    EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado"_s));
    bool listed = false;
    for (const auto& e : demo.window->T_Paradox.rows())
        listed |= e.moduloError == u" Clasificación de Riesgo País Custodia : No existe Clasificacion de Riesgo de País para Custodia :SINDIR"_s;
    EXPECT_TRUE(listed);
    // The foreign fund kept by hand under its own code, of the same kind, custodian and currency,
    // is still there.
    EXPECT_EQ(column(env, u"FONDO-EXT-01"_s, u"VALOR_FINAL"_s, u"VANGUARD-TOTAL-WORLD"_s), u"6234.7"_s);
    EXPECT_EQ(demo.window->ultimaLectura.insertados, 7);
    // The other portfolio's holding is in the register, not in the work table of this read.
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_OTRASINV_DET1835 WHERE CARTERA = 'PATRIM01'"_s).toInt(), 1);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_1835_B6 WHERE CARTERA = 'PATRIM01'"_s).toInt(), 0);
    EXPECT_EQ(env.db().scalar(u"SELECT TIPO_INSTRUMENTO FROM YQ_SUP_OTRASINV1835 WHERE CODIGO_INVERSION = 'INVEXT'"
                              " AND CARTERA = 'VIDA01'"_s)
                  .toString(),
              u"CFIE"_s);

    const QStringList tablas{u"YQ_SUP_OTRASINV1835"_s, u"YQ_SUP_OTRASINV_DET1835"_s, u"YQ_SUP_1835_B6"_s};
    const test::TableSnapshot first(env, tablas);
    env.ui().answerQuestion(true);
    demo.read();
    ASSERT_EQ(demo.window->ultimaLectura.fin, Fin::Terminado);
    EXPECT_EQ(test::TableSnapshot(env, tablas), first);
}

// A database failure half way through the refresh keeps nothing of it and is shown; the read goes
// on with the register as it was. A failure in the copy keeps nothing of the read.
TEST(B6DemoRun, FailuresHalfWayKeepNothingOfTheirPart) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    env.exec(u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta,"
             " Codigo_Equiv) VALUES ('OTRINVDEP', 'NEMOTECNIC', 'ISHEMERG', '2020-01-01', NULL, 'OIIF');"
             "INSERT INTO YQ_SUP_1835_B2 (Empresa, Cartera, Fecha_Proceso, Instrumento, Instrumento_Equiv, Nemotecnico,"
             " Nemotecnico_Txt, VALOR_COSTO, Valor_Final, MONEDA, Custodia) VALUES"
             " ('CORDILLERA', 'VIDA01', '2024-06-28', 'CFIE', 'CFIE', 'ISHEMERG', 'ISHEMERG', 700, 690, 'USD', 'PERSHING'),"
             " ('CORDILLERA', 'PATRIM01', '2024-06-28', 'CFIE', 'CFIE', 'ISHEMERG', 'ISHEMERG', 50, 50, 'USD', 'PERSHING')"_s);
    const QStringList registro{u"YQ_SUP_OTRASINV1835"_s, u"YQ_SUP_OTRASINV_DET1835"_s};
    const test::TableSnapshot antes(env, registro);
    test::inject(env, test::Fault::raise(u"YQ_SUP_OTRASINV_DET1835"_s, 2));
    test::B6DemoClosing demo;
    demo.read();
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(test::TableSnapshot(env, registro), antes);
    EXPECT_EQ(demo.window->ultimaLectura.fin, Fin::Terminado);
    EXPECT_EQ(demo.window->ultimaLectura.insertados, 5);

    const test::TableSnapshot b6(env, {u"YQ_SUP_1835_B6"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B6"_s, 3));
    env.ui().answerQuestion(true);
    demo.read();
    EXPECT_EQ(demo.window->ultimaLectura.fin, Fin::Fallido);
    EXPECT_NE(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B6"_s}), b6);
    EXPECT_TRUE(demo.window->BtnLectura->isEnabled());
}

// An earlier read the user does not want replaced stays as it was; a missing portfolio or date is
// asked for before anything is read.
TEST(B6DemoRun, TheReplaceQuestionAndTheInputsComeFirst) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B6DemoClosing demo;
    demo.read();
    env.exec(u"UPDATE YQ_SUP_OTRASINV_DET1835 SET VALOR_FINAL = 1 WHERE CODIGO_INVERSION = 'EQUIPOS-01'"_s);
    env.ui().answerQuestion(false);
    demo.read();
    EXPECT_TRUE(env.ui().contains(u"Generación de Archivo Ya Existe, Reemplaza"_s));
    EXPECT_EQ(column(env, u"EQUIPOS-01"_s, u"VALOR_FINAL"_s), u"750.4"_s);

    demo.window->Combo_Cartera->setEditText(QString());
    demo.read();
    EXPECT_EQ(env.ui().lastMessage().text, u"Seleccione una Cartera"_s);
    demo.window->Combo_Cartera->setEditText(u"VIDA01"_s);
    demo.window->Fecha_Proceso->clear();
    demo.read();
    EXPECT_EQ(env.ui().lastMessage().text, u"Seleccione Fecha Proceso"_s);
}

TEST(B6DemoRun, TheWindowsOpenFromTheMenu) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::expectMenuEntriesOpen(env, {"XJV_SU_50_06", "XJV_SU_50_06_01"});
}

}  // namespace
