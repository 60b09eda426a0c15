// The demo limits process over the demo closing: the Central Bank bonds held at 28 June 2024 are
// the positions of its valuation and state groups, valued in pesos, and its limits over them.

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <cmath>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "limits/LimitsRun.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "support/FaultInjection.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void configureDemo(TCalculoLimitesRun& run, QStringList& errors) {
    run.Inserta_Errores = [&errors](const QString& m, const QString& t, const QString&) { errors << m + t; };
    run.in.sProceso = u"LIM-INV"_s;
    run.in.dFecha_Cierre = core::EncodeDate(2024, 6, 28);
    run.in.carteras = {u"PATRIM01"_s, u"VIDA01"_s};
    run.in.empresas = {u"CORDILLERA"_s};
    run.in.sMoneda_Nacional = u"CLP"_s;
    run.stamp.pid = 1;
}

int outcomeRow(const TCalculoLimitesRun& run, const QString& limite, const QString& emisor) {
    for (int r : run.T_TmpLimites.rows()) {
        if (run.T_TmpLimites.at(r, u"Codigo_Limite"_s).asString() == limite &&
            run.T_TmpLimites.at(r, u"Emisor"_s).asString() == emisor) {
            return r;
        }
    }
    return -1;
}

}  // namespace

TEST(LimitsDemoRun, TheDemoProcessReachesItsGroups) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    TCalculoLimitesRun run;
    QStringList errors;
    QStringList groups;
    configureDemo(run, errors);
    run.progress = [&](int line, int position, int, const QString& text) {
        if (line == 1 && position > 0 && text.startsWith(u"Obteniendo"_s)) groups << text;
    };
    ASSERT_EQ(run.run(), limits::RunOutcome::Done);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(groups, (QStringList{u"Obteniendo Grupo: B1ESTADO"_s, u"Obteniendo Grupo: BANCARIO"_s,
                                   u"Obteniendo Grupo: BCVALOR"_s, u"Obteniendo Grupo: DERIVADOS"_s,
                                   u"Obteniendo Grupo: ESTATAL"_s}));
    ASSERT_GT(run.T_TmpDatos.recordCount(), 0);
    for (int r : run.T_TmpDatos.rows()) {
        EXPECT_TRUE(QStringList({u"BCVALOR"_s, u"ESTATAL"_s}).contains(run.T_TmpDatos.at(r, u"Codigo_RTPR"_s).asString()));
        EXPECT_EQ(run.T_TmpDatos.at(r, u"Emisor"_s).asString().trimmed(), u"BCENTRAL"_s);
        EXPECT_GT(run.T_TmpDatos.at(r, u"Valor_Pte_mc_Cpa"_s).asFloat(), 0);
    }
}


TEST(LimitsDemoRun, TheCentralBankLimitIsExceeded) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    TCalculoLimitesRun run;
    QStringList errors;
    configureDemo(run, errors);
    ASSERT_EQ(run.run(), limits::RunOutcome::Done) << errors.join(u'\n').toStdString();

    // By hand, from the valuation results of the closing: the portfolio at purchase value (fixed
    // income held and not matured, outside repurchase agreements, and the shares at cost); from
    // the positions of the run, the Central Bank bonds of the state group in VIDA01, the only
    // portfolio LIM01 looks at.
    QSet<QString> pactos;
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(u"SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = 'PACTO'"_s);
    while (q.next()) pactos << q.asString(0).trimmed();
    const TDateTime cierre = core::EncodeDate(2024, 6, 28);
    double portfolio = 0, centralBank = 0;
    q.exec(u"SELECT Valor_Pte_MC_Cpa, Emisor, Fecha_Vcto, Fecha_Operacion, Transaccion FROM YQ_RES_MERCADO"
           " WHERE Fecha_Cierre = '2024-06-28' AND Cartera IN ('PATRIM01', 'VIDA01')"_s);
    while (q.next()) {
        if (q.asDate(2) <= cierre || q.isNull(3) || q.asDate(3) > cierre || pactos.contains(q.asString(4).trimmed())) continue;
        portfolio += q.asDouble(0);
    }
    q.exec(u"SELECT COSTO_CORREGIDO FROM YQ_RES_VALORIZA_RV WHERE Fecha_Cierre = '2024-06-28'"
           " AND Cartera IN ('PATRIM01', 'VIDA01')"_s);
    while (q.next()) portfolio += q.asDouble(0);
    for (int r : run.T_TmpDatos.rows()) {
        if (run.T_TmpDatos.at(r, u"Codigo_RTPR"_s).asString() == u"ESTATAL"_s &&
            run.T_TmpDatos.at(r, u"Emisor"_s).asString() == u"BCENTRAL"_s &&
            run.T_TmpDatos.at(r, u"Cartera"_s).asString() == u"VIDA01"_s) {
            centralBank += run.T_TmpDatos.at(r, u"Valor_Pte_mc_Cpa"_s).asFloat();
        }
    }
    ASSERT_GT(centralBank, 0);
    EXPECT_NEAR(run.data.fValor_Pte_Compra, portfolio, 0.005);

    // LIM01: the Central Bank at most 20% of the portfolio, pesos rounded to units.
    const int lim01 = outcomeRow(run, u"LIM01"_s, u"BCENTRAL"_s);
    ASSERT_GE(lim01, 0) << errors.join(u'\n').toStdString();
    const double maximo = std::round(portfolio * 20 / 100);
    EXPECT_NEAR(run.T_TmpLimites.at(lim01, u"Valor_Pte_Cartera"_s).asFloat(), centralBank, 0.005);
    EXPECT_DOUBLE_EQ(run.T_TmpLimites.at(lim01, u"Maximo_Permitido"_s).asFloat(), maximo);
    EXPECT_DOUBLE_EQ(run.T_TmpLimites.at(lim01, u"Minimo_Permitido"_s).asFloat(), 0);
    EXPECT_NEAR(run.T_TmpLimites.at(lim01, u"Margen"_s).asFloat(), maximo - centralBank, 0.005);
    EXPECT_LT(run.T_TmpLimites.at(lim01, u"Margen"_s).asFloat(), 0) << "the Central Bank limit is exceeded";

    // LIM04: the bonds valued at the closing (and as written in file B1 when it was), at most 50%.
    const int lim04 = outcomeRow(run, u"LIM04"_s, u"BCENTRAL"_s);
    ASSERT_GE(lim04, 0);
    EXPECT_GE(run.T_TmpLimites.at(lim04, u"Valor_Pte_Cartera"_s).asFloat(), centralBank - 0.005);
    EXPECT_DOUBLE_EQ(run.T_TmpLimites.at(lim04, u"Maximo_Permitido"_s).asFloat(), std::round(portfolio * 50 / 100));

    // LIM02: no bank deposit in these portfolios, so no row.
    EXPECT_EQ(outcomeRow(run, u"LIM02"_s, {}), -1);
    for (int r : run.T_TmpLimites.rows()) EXPECT_NE(run.T_TmpLimites.at(r, u"Codigo_Limite"_s).asString(), u"LIM02"_s);
    // Every counted position belongs to a limit with an outcome row.
    for (int r : run.T_TmpDatosLimite.rows()) {
        const QString limite = run.T_TmpDatosLimite.at(r, u"Codigo_Limite"_s).asString();
        EXPECT_NE(outcomeRow(run, limite, run.T_TmpDatosLimite.at(r, u"Emisor"_s).asString()), -1) << limite.toStdString();
    }
}

TEST(LimitsDemoRun, AFailureHalfWayThroughTheLimitsKeepsNoOutcome) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    // LIM00 writes its total before LIM01, which reads the issuers' figures that are broken.
    env.exec(u"INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Tipo_Limite, Codigo_Porcentaje, Porcentaje, Fecha_Desde)"
             " VALUES ('LIM-INV', 'LIM00', 'GRUPO', 'VP', 90, '2024-01-01');"
             "INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR)"
             " VALUES ('LIM-INV', 'LIM00', '2024-01-01', 'ESTATAL')"_s);
    test::inject(env, test::Fault::renameColumn(u"YQ_FIN_ESTADO_EMI"_s, u"DEP_Y_CAP"_s));
    TCalculoLimitesRun run;
    QStringList errors, limitsApplied;
    configureDemo(run, errors);
    run.progress = [&](int line, int position, int, const QString& text) {
        if (line == 1 && position > 0) limitsApplied << text;
    };
    EXPECT_EQ(run.run(), limits::RunOutcome::Failed);
    EXPECT_TRUE(limitsApplied.contains(u"Aplicando: LIM00"_s));
    EXPECT_FALSE(limitsApplied.contains(u"Aplicando: LIM02"_s)) << "the run stops at the failure";
    EXPECT_EQ(run.T_TmpLimites.recordCount(), 0);
    EXPECT_EQ(run.T_TmpDatosLimite.recordCount(), 0);
    EXPECT_EQ(run.T_TmpDatos.recordCount(), 0);
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(u"SELECT COUNT(*) FROM YQ_TEMP_LIMITE"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 0);
    EXPECT_GT(test::databaseErrorBoxes(env), 0);
}

TEST(LimitsDemoRun, BasesAndStopsBeforeTheLimits) {
    struct Case {
        const char* name;
        int year;            // of the closing
        const char* setup;   // SQL run on the demo first
        limits::RunOutcome outcome;
        const char* message;  // said before the run stopped
        double lim01Maximo;   // LIM01's maximum when the run was done
    };
    // The demo balance of March 2024: reserves 40,000 + 610,000 + 25,000 + 5,000 M$ = 680,000 M$.
    const Case cases[] = {
        {"no limit in force", 2023, "", limits::RunOutcome::Refused,
         " No existe Definición de Límites para Datos Ingresados", 0},
        {"reserves without a balance", 2024,
         "UPDATE YQ_SUP_251_LIM SET Codigo_Porcentaje = 'RT' WHERE Codigo_Limite = 'LIM01'; DELETE FROM YQ_FIN_BALANCE",
         limits::RunOutcome::Refused,
         "No Existen Valores de Balance Vigentes  para Empresa  Cartera  con Fecha 28/06/2024", 0},
        {"reserves of the balance", 2024, "UPDATE YQ_SUP_251_LIM SET Codigo_Porcentaje = 'RT' WHERE Codigo_Limite = 'LIM01'",
         limits::RunOutcome::Done, nullptr, 680000000000.0 * 20 / 100},
        {"no risk equity", 2024,
         "UPDATE YQ_SUP_251_LIM SET Codigo_Porcentaje = 'RT' WHERE Codigo_Limite = 'LIM01'; UPDATE YQ_FIN_BALANCE SET Riesgo = 0",
         limits::RunOutcome::Refused, " No Existe Patrimonio de Riesgo Definido para Cartera ", 0},
    };
    for (const Case& c : cases) {
        test::TestEnv env(test::TestEnv::WithDemoData);
        test::startDemoUserSession();
        if (*c.setup) env.exec(QString::fromLatin1(c.setup));
        TCalculoLimitesRun run;
        QStringList errors;
        configureDemo(run, errors);
        run.in.dFecha_Cierre = core::EncodeDate(c.year, 6, 28);
        EXPECT_EQ(run.run(), c.outcome) << c.name;
        if (c.message != nullptr) {
            EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message)) << c.name;
            EXPECT_EQ(run.T_TmpDatos.recordCount(), 0) << c.name;
        } else {
            const int lim01 = outcomeRow(run, u"LIM01"_s, u"BCENTRAL"_s);
            ASSERT_GE(lim01, 0) << c.name;
            EXPECT_DOUBLE_EQ(run.T_TmpLimites.at(lim01, u"Maximo_Permitido"_s).asFloat(), c.lim01Maximo) << c.name;
        }
    }
}

TEST(LimitsDemoRun, AStopBetweenLimitsKeepsNoOutcome) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    TCalculoLimitesRun run;
    QStringList errors;
    configureDemo(run, errors);
    QString current;
    run.progress = [&](int line, int, int, const QString& text) {
        if (line == 1) current = text;
    };
    run.cancelled = [&] { return current == u"Aplicando: LIM03"_s; };
    EXPECT_EQ(run.run(), limits::RunOutcome::Cancelled);
    EXPECT_EQ(run.T_TmpLimites.recordCount(), 0) << "LIM01 was applied, but a stopped run keeps nothing";
    EXPECT_EQ(run.T_TmpDatosLimite.recordCount(), 0);
}

// The demo process LIM-TIPOS reaches the kinds of limit LIM-INV leaves aside. Worked by hand from
// the closing's bonds of group TITDEUDA, all in VIDA01, at purchase value: BEST-D 193,020,000 and
// BEST-F 100,000,000 (BancoEstado, a related issuer), BCMPC-H 180,459,185 (CMPC, standing for the
// syndicated credit), 473,479,185 in all.
TEST(LimitsDemoRun, TheKindsProcessReachesEachKind) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    TCalculoLimitesRun run;
    QStringList errors;
    configureDemo(run, errors);
    run.in.sProceso = u"LIM-TIPOS"_s;
    // As the window finds it on the demo database: it keeps sensitivity values.
    DM_Variables_Menu().sDriver = u"SQLITE"_s;
    bool ok = false;
    QString titulo, mensaje;
    DM_Comun().Existe_Tabla_en_Base_de_datos(DM_Variables_Menu().sDriver, u"YQ_RES_SENSIBILIZACION"_s, ok,
                                             run.bSensibilizacion, titulo, mensaje);
    ASSERT_TRUE(run.bSensibilizacion);
    ASSERT_EQ(run.run(), limits::RunOutcome::Done) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    const struct {
        const char* limite;
        const char* keyField;  // empty: the limit's one total row
        QString key;
        double held, maximo, margen;
    } cases[] = {
        // Per issuer sector, 60% of the group TITDEUDA itself: 473,479,185 x 0.6 = 284,087,511.
        {"T01", "Grupo_Clasif", u"1"_s, 293020000, 284087511, -8932489},
        {"T01", "Grupo_Clasif", u"2"_s, 180459185, 284087511, 103628326},
        // Per credit, 10% of CMPC-2024-01's 1,500,000 UF at 37,564.36 pesos: 5,634,654,000.
        {"T02", "Id_Credito", u"CMPC-2024-01"_s, 180459185, 5634654000, 5454194815},
        // Per issuer, BancoEstado weighted at 50%: 96,510,000 + 50,000,000; 40% of the limit's groups.
        {"T03", "Emisor", u"BESTADO"_s, 146510000, 189391674, 42881674},
        {"T03", "Emisor", u"CMPC"_s, 180459185, 189391674, 8932489},
        // Under the rate sensitivity 190,000,000 + 98,000,000 + 175,000,000, at most 80% of it.
        {"T04", "", QString(), 463000000, 370400000, -92600000},
    };
    const core::MemTable& t = run.T_TmpLimites;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.limite) + " " + c.key.toStdString());
        const QString field = QString::fromLatin1(c.keyField);
        int found = -1;
        for (int r : t.rows()) {
            if (t.at(r, u"Codigo_Limite"_s).asString() != QLatin1String(c.limite))
                continue;
            if (field == u"Grupo_Clasif"_s && t.at(r, field).asFloat() != c.key.toDouble())
                continue;
            if (!field.isEmpty() && field != u"Grupo_Clasif"_s &&
                t.at(r, field).asString().trimmed() != c.key)
                continue;
            found = r;
        }
        ASSERT_GE(found, 0);
        EXPECT_DOUBLE_EQ(t.at(found, u"Valor_Pte_Cartera"_s).asFloat(), c.held);
        EXPECT_DOUBLE_EQ(t.at(found, u"Maximo_Permitido"_s).asFloat(), c.maximo);
        if (c.margen != 0)
            EXPECT_DOUBLE_EQ(t.at(found, u"Margen"_s).asFloat(), c.margen);
    }
}

namespace {

// Every row of a table, every field in its order: NULL as "null", numbers to the last digit.
QString tableText(const core::MemTable& t) {
    QStringList lines{t.name() + u": "_s + t.fieldNames().join(u'|')};
    for (int r : t.rows()) {
        QStringList cells;
        for (int f = 0; f < t.fieldCount(); ++f) {
            const QVariant v = t.at(r, f).value();
            if (!v.isValid())
                cells << u"null"_s;
            else if (v.typeId() == QMetaType::Double)
                cells << QString::number(v.toDouble(), 'g', 17);
            else
                cells << v.toString();
        }
        lines << cells.join(u'|');
    }
    return lines.join(u'\n');
}

QString runText(const TCalculoLimitesRun& run, const QStringList& errors) {
    const limits::LimitData& d = run.data;
    QStringList totals;
    for (double v : {d.fValor_Pte_Compra, d.fValor_Pte_Mercado, d.fValor_Pte_Mixto}) totals << QString::number(v, 'g', 17);
    return u"totals: "_s + totals.join(u'|') + u"\nerrors: "_s + errors.join(u"\n  "_s) + u'\n' +
           tableText(run.T_TmpDatos) + u'\n' + tableText(run.T_TmpDatosLimite) + u'\n' + tableText(run.T_TmpLimites) +
           u'\n';
}

}  // namespace

// What the demo processes leave, whole, as the run wrote it when its steps were reshaped: the
// positions with their keys and amounts, the positions each limit counted and the outcome rows.
TEST(LimitsDemoRun, TheDemoProcessesLeaveTheirPinnedTables) {
    for (const char* proceso : {"LIM-INV", "LIM-TIPOS"}) {
        SCOPED_TRACE(proceso);
        test::TestEnv env(test::TestEnv::WithDemoData);
        test::startDemoUserSession();
        TCalculoLimitesRun run;
        QStringList errors;
        configureDemo(run, errors);
        run.in.sProceso = QString::fromLatin1(proceso);
        DM_Variables_Menu().sDriver = u"SQLITE"_s;
        bool ok = false;
        QString titulo, mensaje;
        DM_Comun().Existe_Tabla_en_Base_de_datos(DM_Variables_Menu().sDriver, u"YQ_RES_SENSIBILIZACION"_s, ok,
                                                 run.bSensibilizacion, titulo, mensaje);
        ASSERT_EQ(run.run(), limits::RunOutcome::Done);
        QFile file(QStringLiteral(XJV_SOURCE_DIR "/tests/limits/data/DemoRun_") + QString::fromLatin1(proceso) +
                   u".txt"_s);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        EXPECT_EQ(runText(run, errors).toStdString(), QString::fromUtf8(file.readAll()).toStdString());
    }
}
