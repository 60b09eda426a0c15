// The B2 read step on the demo closing, as a user runs it from the window: the equity positions of
// 28/06/2024 into the work table, each refused one in the error list with its reason.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "circular1835/MenuEntries.h"
#include "circular1835/support/B2DemoClosing.h"
#include "circular1835/support/PhaseRecorder.h"
#include "session/shell/MenuCatalog.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString column(test::TestEnv& env, const QString& nemo, const QString& col) {
    return env.db()
        .scalar(u"SELECT "_s + col + u" FROM YQ_SUP_1835_B2 WHERE Cartera = 'VIDA01' AND Nemotecnico = '"_s + nemo + u"'"_s)
        .toString();
}

// A purchase of one item on the day, its ticker an SQL expression.
void addPurchase(test::TestEnv& env, const char* folio, const char* fecha, const char* cartera,
                 const char* nemo, const char* custodia) {
    core::Query q = env.db().query();
    q.exec(u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera)"
           " VALUES ('CORDILLERA', 'ARV', '%1', '%2', 'VIDA01')"_s.arg(QLatin1String(folio),
                                                                       QLatin1String(fecha)));
    q.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera,"
           " Nemotecnico, Emisor, Instrumento, Valor_Nominal, Custodia_Dest)"
           " VALUES ('CORDILLERA', 'ARV', '%1', 1, '%2', %3, 'SQM', 'ACC', 100, '%4')"_s.arg(
               QLatin1String(folio), QLatin1String(cartera), QLatin1String(nemo), QLatin1String(custodia)));
}

TEST(B2DemoRun, TheDemoClosingFillsTheWorkTable) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B2DemoClosing demo{env};
    // As a profile that consolidates by holding finds it: the holding's figures of its companies.
    demo.window->sHolding = u"GRUPOCORD"_s;
    demo.read();

    QStringList filas;
    core::Query q = env.db().query();
    q.exec(u"SELECT Nemotecnico, Instrumento_Equiv, PAIS FROM YQ_SUP_1835_B2 ORDER BY Nemotecnico"_s);
    while (q.next()) filas << q.asString(0) + u" "_s + q.asString(1) + u" "_s + q.asString(2);
    QStringList errores;
    for (const auto& e : demo.window->T_Paradox.rows()) errores << e.nemotecnico + u": "_s + e.moduloError;
    // Every committed position but the one whose issuer has no address; the uncommitted repo
    // position is never read.
    EXPECT_EQ(filas.join(u" | "_s).toStdString(),
              "AAPL ACE US | CFIRENTA CFI CL | FALAB ACC CL | ISHEMERG CFIE US | SQM-B ACC CL")
        << errores.join(u'\n').toStdString();
    EXPECT_EQ(errores.join(u'\n').toStdString(), "BSANTANDER: Datos Emisor :  : No existe Pais,para Emisor BSANTANDER");
    EXPECT_EQ(demo.reportes, 1);
    EXPECT_EQ(demo.window->ultimaLectura.fin, generator::ReadOutcome::Fin::Terminado);

    const struct {
        const char* nemo;
        const char* columna;
        QString valor;
    } casos[] = {
        // A share with a presence of 25 or more has no book value; its cost is the corrected cost.
        {"SQM-B", "VALOR_LIBRO", u"0"_s},
        {"SQM-B", "VALOR_COSTO", u"17503"_s},
        {"SQM-B", "Valor_Final", u"18935"_s},  // 18,935,000 pesos in thousands
        {"SQM-B", "RUT_TXT", u"093007000"_s},
        {"SQM-B", "DV_TXT", u"9"_s},
        {"SQM-B", "COD_ACTIVIDAD_ECONOMICA", u"72900"_s},
        {"SQM-B", "SEGMENTO_FONDO", u"AC"_s},
        {"SQM-B", "Custodia_INV", u"DCV"_s},
        {"SQM-B", "SUSCEPTIBLE_CUSTODIA", u"N"_s},
        {"SQM-B", "RELACIONADO", u"NR"_s},
        {"SQM-B", "FILIAL_COLIGADA", u"NA"_s},
        {"SQM-B", "CLASIFICACION_RIESGO", u"S/C"_s},
        {"SQM-B", "EFECTO_PATRIMONIO", u"SI"_s},  // the portfolio's group is not "VIDA"
        {"SQM-B", "NOMBRE_FONDO_P", u"NO APLICA"_s},
        {"SQM-B", "SIMULTANEA", u"NVS"_s},
        // Below 25 the book value stays; an issuer of the holding is related, with its figures.
        {"FALAB", "VALOR_LIBRO", u"56200000"_s},
        {"FALAB", "DETERIORO", u"1250"_s},
        {"FALAB", "RELACIONADO", u"RE"_s},
        {"FALAB", "FILIAL_COLIGADA", u"CO"_s},
        {"FALAB", "PARTICIPACION_PORCENTUAL", u"1.25"_s},
        {"FALAB", "PATRIMONIO_FILIAL", u"5400000"_s},
        {"FALAB", "RESULTADO_SOCIEDAD_FILIAL", u"-120000"_s},
        // 5,000 shares sold under a repo open at the closing are on loan.
        {"FALAB", "ACCION_PRESTAMO", u"S"_s},
        {"FALAB", "UNIDADES_EN_PRESTAMO", u"5000"_s},
        // The foreign share: held abroad, no RUT, cost from the average price.
        {"AAPL", "RUT_TXT", u"0"_s},
        {"AAPL", "DV_TXT", u""_s},
        {"AAPL", "Custodia_INV", u"EXT"_s},
        {"AAPL", "Descripcion_Custodia", u"Pershing LLC"_s},
        {"AAPL", "VALOR_COSTO", u"82716"_s},  // 165,432.1 x 500 / 1000 = 82,716.05
        {"AAPL", "MONEDA", u"US$"_s},
        // The domestic fund: its RUN, its type, its economic-value adjustment, its subscribed
        // units (the latest, 2,500,000) and the share held (50,000 of them: 2 %).
        {"CFIRENTA", "RUN_TXT", u"000009123"_s},
        {"CFIRENTA", "DV_RUN_TXT", u"4"_s},
        {"CFIRENTA", "Tipo_Fondo", u"MX"_s},
        {"CFIRENTA", "AJUSTE_VALOR", u"S"_s},
        {"CFIRENTA", "CUOTAS_SUSCRITAS", u"2500000"_s},
        {"CFIRENTA", "PORCENTAJE_PARTICIPACION", u"2"_s},
        {"CFIRENTA", "SUBYACENTE", u"RF"_s},
        {"CFIRENTA", "SEGMENTO_FONDO", u"DE"_s},
        {"CFIRENTA", "TIPO_INMOBILIARIO", u"NA"_s},
        {"CFIRENTA", "TIPO_GESTION", u"P"_s},  // the portfolio's own datum wins over the general one
        {"CFIRENTA", "COD_ACTIVIDAD_ECONOMICA", u"0"_s},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(column(env, QLatin1String(c.nemo), QLatin1String(c.columna)).toStdString(), c.valor.toStdString())
            << c.nemo << " " << c.columna;
    }
}

// A holding's custody is that of its latest operation up to the process date, of one day the
// lowest folio: here a purchase of the day before, not the demo's earlier one nor one after, nor a
// later one of the ticker in another portfolio.
TEST(B2DemoRun, TheCustodyIsThatOfTheLatestOperationUpToTheDate) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    const struct {
        const char* folio;
        const char* fecha;
        const char* cartera;
        const char* custodia;
    } operaciones[] = {
        {"8790", "2024-06-30", "VIDA01", "DCV"},  // after the date: not read
        {"8792", "2024-06-27", "VIDA01", "DCV"},
        {"8791", "2024-06-27", "VIDA01 ", "PERSHING"},  // trailing blanks make no other portfolio
        {"8793", "2024-06-28", "GRAL01", "DCV"},
    };
    for (const auto& o : operaciones)
        addPurchase(env, o.folio, o.fecha, o.cartera, "'SQM-B'", o.custodia);
    test::B2DemoClosing demo{env};
    demo.read();
    EXPECT_EQ(column(env, u"SQM-B"_s, u"Custodia"_s).toStdString(), "PERSHING");
    EXPECT_EQ(column(env, u"SQM-B"_s, u"Custodia_INV"_s).toStdString(), "EXT");
    EXPECT_EQ(column(env, u"SQM-B"_s, u"Descripcion_Custodia"_s).toStdString(), "Pershing LLC");
}

// The record bar's total is the rows the step reads: a position of a ticker with two master rows
// in force at the date is read once with each, and counted twice.
TEST(B2DemoRun, TheProgressTotalIsTheRowsRead) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    env.db().execute(
        u"CREATE TEMP TABLE maestro AS SELECT * FROM YQ_FIN_NEM_RVARI WHERE Codigo_Nemotecnico = 'SQM-B'"_s);
    env.db().execute(u"UPDATE maestro SET Fecha_Desde = '2010-01-01'"_s);
    env.db().execute(u"INSERT INTO YQ_FIN_NEM_RVARI SELECT * FROM maestro"_s);
    struct Recorder : core::NullProgress {
        int* total;
        int* leidos;
        Recorder(int* t, int* l) : total(t), leidos(l) {}
        void start(const QString& text, int recordTotal) override {
            core::NullProgress::start(text, recordTotal);
            *total = recordTotal;
        }
        void setRecord(int done) override { *leidos = done; }
    };
    int total = -1, leidos = -1;
    test::B2DemoClosing demo{env};
    demo.window->opcionesLectura.abreProgreso = [&](bool) {
        return std::make_unique<Recorder>(&total, &leidos);
    };
    demo.read();
    const int posiciones =
        env.db()
            .scalar(u"SELECT COUNT(*) FROM YQ_RES_VALORIZA_RV WHERE Empresa = 'CORDILLERA'"
                    " AND Cartera = 'VIDA01' AND Fecha_Cierre = '2024-06-28' AND Comprometido = 'T'"_s)
            .toInt();
    EXPECT_EQ(total, posiciones + 1);
    EXPECT_EQ(leidos, total);
}

// After "Sí" to the replace question the window says the deletion of the earlier rows before it
// runs, and the reading before the selection is set up and counted: on a large work table each
// takes seconds, and the window would stand still for them.
TEST(B2DemoRun, TheProgressSaysTheDeletionAndTheReadingBeforeThem) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    env.exec(u"INSERT INTO YQ_SUP_1835_B2 (Empresa, Cartera, Fecha_Proceso, Nemotecnico)"
             " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'PREVIA')"_s);
    const auto previa = [&env] {
        return env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_1835_B2 WHERE Nemotecnico = 'PREVIA'"_s).toInt() >
               0;
    };
    QStringList fases;
    test::B2DemoClosing demo{env};
    demo.window->opcionesLectura.abreProgreso = [&](bool) {
        return std::make_unique<test::PhaseRecorder>(fases, previa);
    };
    env.ui().answerQuestion(true);  // "Generacion de Archivo Ya Existe, Reemplaza"
    demo.read();
    EXPECT_EQ(fases, (QStringList{u"Eliminando registros anteriores del Archivo B2 ... [fila previa]"_s,
                                  u"Procesando Archivo B2"_s}));
    EXPECT_FALSE(previa());
}

// The operations' items come in the order of their stored tickers, which need not be the order of
// the tickers without their trailing blanks: "SQM-B" + tab comes after "SQM-B" + \x01 + "X", another
// ticker. The tab's item, of the latest operation, still gives SQM-B its custody.
TEST(B2DemoRun, TheCustodyFindsATickerWhoseItemsAreNotTogetherInTheIndex) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    const struct {
        const char* folio;
        const char* nemo;  // an SQL expression
        const char* custodia;
    } operaciones[] = {
        {"8792", "'SQM-B' || char(9)", "PERSHING"},
        {"8793", "'SQM-B' || char(1) || 'X'", "DCV"},
    };
    for (const auto& o : operaciones)
        addPurchase(env, o.folio, "2024-06-27", "VIDA01", o.nemo, o.custodia);
    test::B2DemoClosing demo{env};
    demo.read();
    EXPECT_EQ(column(env, u"SQM-B"_s, u"Custodia"_s).toStdString(), "PERSHING");
}

// More holdings than the step keeps in one block of read rows: each work row takes its own
// ticker, units, issuer and series, whether its texts repeat the row above's or not, and none is
// lost or doubled at a block's edge.
TEST(B2DemoRun, ManyHoldingsKeepTheirOwnValues) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    const int tenencias = 300;
    const char* const emisores[] = {"SQM", "FALABELLA"};
    core::Query q = env.db().query();
    q.exec(
        u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera)"
        " VALUES ('CORDILLERA', 'ARV', '8799', '2024-01-02', 'VIDA01')"_s);
    for (int i = 0; i < tenencias; ++i) {
        const QString nemo = u"MUCHAS%1"_s.arg(i, 3, 10, QLatin1Char('0'));
        const QString emisor = QLatin1String(emisores[i % 7 < 4 ? 0 : 1]);
        const QString serie = i % 5 == 0 ? u"B"_s : u"UNICA"_s;
        q.exec(
            u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Codigo_Identidad,"
            " Codigo_Instrumento, Serie, Pais, Moneda) VALUES ('%1', '2000-01-01', '%2', 'ACC', '%3', 'CL', 'CLP')"_s
                .arg(nemo, emisor, serie));
        q.exec(
            u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera,"
            " Nemotecnico, Emisor, Instrumento, Valor_Nominal, Custodia_Dest) VALUES ('CORDILLERA', 'ARV',"
            " '8799', %1, 'VIDA01', '%2', '%3', 'ACC', 10, 'DCV')"_s.arg(i + 1)
                .arg(nemo, emisor));
        q.exec(
            u"INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico,"
            " Instrumento, Serie, Comprometido, Cantidad, PRESENCIA_BUR, Valor_Libro, Valor_Super,"
            " Valor_Mercado_MC, Provision, Total_Final, Precio_prom_cpa, COSTO_CORREGIDO, Precio_Mdo)"
            " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'ARV', '%1', 'ACC', '%2', 'T', %3, 30,"
            " 1000000, 1000000, 1000000, 0, 1000000, 1000, 1000, 1100)"_s.arg(nemo, serie)
                .arg(1000 + i));
    }
    test::B2DemoClosing demo{env};
    demo.read();

    QStringList esperadas, leidas;
    QHash<QString, QString> rut;  // each issuer's, as the demo's own holdings of it give it
    q.exec(u"SELECT Nemotecnico, RUT_TXT FROM YQ_SUP_1835_B2 WHERE Nemotecnico IN ('SQM-B', 'FALAB')"_s);
    while (q.next())
        rut.insert(q.asString(0) == u"SQM-B"_s ? u"SQM"_s : u"FALABELLA"_s, q.asString(1));
    ASSERT_EQ(rut.size(), 2);
    for (int i = 0; i < tenencias; ++i) {
        esperadas << u"MUCHAS%1 %2 %3 %4"_s.arg(i, 3, 10, QLatin1Char('0'))
                         .arg(1000 + i)
                         .arg(rut.value(QLatin1String(emisores[i % 7 < 4 ? 0 : 1])))
                         .arg(i % 5 == 0 ? u"B"_s : u"UNICA"_s);
    }
    q.exec(
        u"SELECT Nemotecnico, Unidades, RUT_TXT, Serie FROM YQ_SUP_1835_B2"
        " WHERE Nemotecnico LIKE 'MUCHAS%' ORDER BY Nemotecnico"_s);
    while (q.next()) {
        leidas << q.asString(0) + u" "_s + QString::number(q.asDouble(1)) + u" "_s + q.asString(2) + u" "_s +
                      q.asString(3);
    }
    EXPECT_EQ(leidas.join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());
}

// Each work row of the portfolio's closing, every column, by ticker.
QHash<QString, QString> workRows(test::TestEnv& env) {
    QHash<QString, QString> rows;
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM YQ_SUP_1835_B2 WHERE Cartera = 'VIDA01'"_s);
    while (q.next()) {
        QStringList values;
        for (int c = 0; c < q.columnNames().size(); ++c)
            values << q.columnNames()[c] + u"="_s + q.value(c).toString();
        rows.insert(q.asString(q.columnNames().indexOf(u"Nemotecnico"_s)), values.join(u'|'));
    }
    return rows;
}

// A holding gets the row it gets read alone: nothing the holdings before it set (a fund's subscribed
// units and data, a foreign custodian's name, an economic-value adjustment) stays in its row.
TEST(B2DemoRun, EachHoldingGetsTheRowItGetsReadAlone) {
    QHash<QString, QString> together;
    {
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::B2DemoClosing demo{env};
        demo.read();
        together = workRows(env);
    }
    ASSERT_GE(together.size(), 4);
    for (auto it = together.cbegin(); it != together.cend(); ++it) {
        test::TestEnv env{test::TestEnv::WithDemoData};
        core::Query q = env.db().query();
        q.prepare(
            u"UPDATE YQ_RES_VALORIZA_RV SET Comprometido = 'F' WHERE Cartera = 'VIDA01' AND Nemotecnico <> :nemo"_s);
        q.bind(u":nemo"_s, it.key());
        q.exec();
        test::B2DemoClosing demo{env};
        demo.read();
        EXPECT_EQ(workRows(env).value(it.key()).toStdString(), it.value().toStdString());
    }
}

// Reference data keyed by a ticker stored with trailing blanks is the ticker's all the same.
TEST(B2DemoRun, ATickerWithTrailingBlanksFindsItsData) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    env.db().execute(
        u"INSERT INTO YQ_FIN_NEM_DATADI_UNI (Nemotecnico, Cartera, Tipo_Dato, Fecha_Desde, Fecha_Hasta, Valor)"
        " VALUES ('SQM-B  ', 'VIDA01', 'DESAVANCE', '2024-01-01', NULL, 'EX')"_s);
    test::B2DemoClosing demo{env};
    demo.read();
    EXPECT_EQ(column(env, u"SQM-B"_s, u"DESARROLLO_AVANCE"_s).toStdString(), "EX");
}

// The portfolio's currency rule rounds the figures in thousands: without one they keep their
// decimals; a rule with a blank type truncates. AAPL's cost is 165,432.1 x 500 / 1000 = 82,716.05.
TEST(B2DemoRun, ThePortfolioCurrencyRuleRoundsTheFigures) {
    const struct {
        const char* regla;  // the CLP rule that replaces the demo's "R", 0
        double costo;
    } casos[] = {
        {nullptr, 82716.05},
        {"INSERT INTO YQ_SYS_MON_REDON VALUES ('CLP', '2000-01-01', ' ', 1)", 82716.0},
        {"INSERT INTO YQ_SYS_MON_REDON VALUES ('CLP', '2000-01-01', 'R', 1)", 82716.1},
    };
    for (const auto& c : casos) {
        test::TestEnv env{test::TestEnv::WithDemoData};
        core::Query q = env.db().query();
        q.exec(u"DELETE FROM YQ_SYS_MON_REDON WHERE Cod_Moneda = 'CLP'"_s);
        if (c.regla)
            q.exec(QString::fromLatin1(c.regla));
        test::B2DemoClosing demo{env};
        demo.read();
        EXPECT_DOUBLE_EQ(column(env, u"AAPL"_s, u"VALOR_COSTO"_s).toDouble(), c.costo)
            << (c.regla ? c.regla : "no rule");
    }
}

TEST(B2DemoRun, TheVoluntaryPensionPortfolioTakesItsFundClass) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B2DemoClosing demo{env, u"CUI01"_s};
    demo.read();
    core::Query q = env.db().query();
    q.exec(u"SELECT Nemotecnico, Tipo_Fondo, ACTIVO_RESPALDA_FONDO, DESCRIPCION_FONDO, NOMBRE_CARTERA,"
           " METOD_CLASIF_VALORIZ_EEFF FROM YQ_SUP_1835_B2 WHERE Cartera = 'CUI01'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0).toStdString(), "SQM-B");
    EXPECT_EQ(q.asString(2).toStdString(), "OTRO");  // a share keeps 4 characters of the class
    EXPECT_EQ(q.asString(3).toStdString(), "Seguros con Cuenta Única de In");
    EXPECT_EQ(q.asString(4).toStdString(), "NO APLICA");
    EXPECT_EQ(q.asString(5).toStdString(), "CUI");
    EXPECT_FALSE(q.next());
}

// The window from the menu, as the demo user opens it: the company's portfolios, the B2 custody
// nodes, "Archivo .csv" waiting for a file, the TSA date shown only with "Incluye TSA".
TEST(B2DemoRun, TheMenuOpensTheGeneratorWindow) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    QStringList before;
    for (const session::MenuEntry& e : session::MenuCatalog::entries()) before << e.name;
    circular1835::addMenuEntries();
    // The catalogue is the program's: the entries this test added go at its end, whatever it finds.
    const auto removeAdded = qScopeGuard([&before] {
        for (const session::MenuEntry& e : QList<session::MenuEntry>(session::MenuCatalog::entries()))
            if (!before.contains(e.name)) session::MenuCatalog::remove(e.name);
    });
    const session::MenuEntry* entry = session::MenuCatalog::find(u"XJV_SU_50_02"_s);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->path, (QStringList{u"Circulares"_s, u"Circular 1835"_s, u"Archivo B2"_s}));
    std::unique_ptr<QWidget> created(entry->create());
    auto* window = qobject_cast<TFrmGeneracionb2*>(created.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(created->objectName(), entry->formName);
    EXPECT_EQ(window->windowTitle().toStdString(), "Generación Archivo B2 (1835)");
    QStringList carteras;
    for (int i = 0; i < window->Combo_Cartera->count(); ++i) carteras << window->Combo_Cartera->itemText(i);
    EXPECT_EQ(carteras.join(u" "_s).toStdString(), "ARGVIDA01 CUI01 PATRIM01 VIDA VIDA01");
    EXPECT_FALSE(window->BtnTXT->isEnabled());
    EXPECT_TRUE(window->Fecha_TSA->isHidden());
    window->Chk_Incluye_Tsa->setChecked(true);
    window->Chk_Incluye_TsaClick();
    EXPECT_FALSE(window->Fecha_TSA->isHidden());
    // A run without a portfolio stops at once with its message.
    window->BtnLecturaClick();
    EXPECT_TRUE(env.ui().contains(u" Debe Seleccionar una Cartera"_s));
    EXPECT_EQ(window->ultimaLectura.fin, generator::ReadOutcome::Fin::Detenido);
}

}  // namespace
