// unity-build: separate (its file-local names repeat those of a file beside it)
// The working tables of a limits run, the builders that fill them and the run over the groups.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "limits/LimitsRun.h"
#include "limits/TDM_Rutinas_CalculoLimites.h"
#include "limits/WorkingTables.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const TDateTime kCierre = core::EncodeDate(2024, 6, 28);

// A process TLIM with one limit on group GBCU, the Central Bank bonds of the demo closing.
void addLimit(test::TestEnv& env) {
    env.exec(u"INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Nacion, Fecha_Desde, Tipo_Grupo)"
             " VALUES ('GBCU', 'Bonos', ' ', '2024-01-01', 'INSTRUMENT');"
             "INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento, Nodo, Nodo_Excluye, Nodo_Emisor)"
             " VALUES ('GBCU', '2024-01-01', 'BCU', 0, 0, 0);"
             "INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Tipo_Limite, Suma_Inversion, Porcentaje, Moneda, Fecha_Desde)"
             " VALUES ('TLIM', 'L1', 'EMISOR', 'EMIINSTRUM', 30, 'CLP', '2024-01-01');"
             "INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR)"
             " VALUES ('TLIM', 'L1', '2024-01-01', 'GBCU')"_s);
}

int rows(const QString& sql) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(sql);
    return q.next() ? q.asInt(0) : -1;
}

int runRows(double pid) {
    return rows(u"SELECT COUNT(*) FROM YQ_TEMP_LIMITE WHERE PID = %1"_s.arg(pid));
}

const QStringList kCarteras{u"PATRIM01"_s};
const QStringList kEmpresas{u"CORDILLERA"_s};

void configure(TCalculoLimitesRun& run, double pid) {
    run.in.sProceso = u"TLIM"_s;
    run.in.dFecha_Cierre = kCierre;
    run.in.carteras = kCarteras;
    run.in.empresas = kEmpresas;
    run.in.sMoneda_Nacional = u"CLP"_s;
    run.stamp.pid = pid;
}

}  // namespace

TEST(LimitsWorkingTables, TwoRunsAtOnceKeepTheirOwnRowsAndStaleRowsGo) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    addLimit(env);
    const TDateTime now = DM_Comun().fecha_hora_Servidor();
    TDM_Rutinas_CalculoLimites first({11, now});
    TDM_Rutinas_CalculoLimites second({22, now});
    ASSERT_TRUE(first.Genera_Tabla_Stock(kCarteras, kEmpresas, kCierre, u"GBCU"_s, {})) << env.ui().lastMessage().text.toStdString();
    ASSERT_TRUE(second.Genera_Tabla_Stock(kCarteras, kEmpresas, kCierre, u"GBCU"_s, {}));
    const int held = runRows(11);
    ASSERT_GT(held, 0);
    EXPECT_EQ(runRows(22), held);

    // A row left two days ago by a workstation that never ended.
    env.exec(u"INSERT INTO YQ_TEMP_LIMITE (PID, EMPRESA, FECHA_CREACION) VALUES (33, 'X', '%1')"_s.arg(
        core::ToIsoText(now - 2)));
    limits::clearForGroup(22, now);
    EXPECT_EQ(runRows(22), 0);
    EXPECT_EQ(runRows(11), held) << "a rebuild touches only its own run";
    EXPECT_EQ(runRows(33), 0) << "rows older than a day are purged by any run";
    limits::purgeRun(22);
    limits::purgeStale(now);
    EXPECT_EQ(runRows(11), held) << "rows of another run written less than a day ago survive";
}

TEST(LimitsWorkingTables, ValuationResultsGiveTheFixedIncomeColumns) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    addLimit(env);
    TDM_Rutinas_CalculoLimites builder({5, DM_Comun().fecha_hora_Servidor()});
    ASSERT_TRUE(builder.Genera_Tabla_Stock(kCarteras, kEmpresas, kCierre, u"GBCU"_s, {}));
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(u"SELECT t.EMISOR, t.MONEDA_INFORME, t.VALOR_PTE_MC_CPA, m.Valor_Pte_MC_Cpa, t.TIPO_GRUPO"
           " FROM YQ_TEMP_LIMITE t JOIN YQ_RES_MERCADO m ON m.Folio_Interno = t.FOLIO_INTERNO"
           " AND m.Item_Omd = t.ITEM_OMD AND m.Transaccion = t.TRANSACCION AND m.Fecha_Cierre = '2024-06-28'"
           " AND m.Cartera = t.CARTERA WHERE t.PID = 5"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0).trimmed(), u"BCENTRAL"_s);
    EXPECT_EQ(q.asString(1).trimmed(), u"CLP"_s);
    EXPECT_DOUBLE_EQ(q.asDouble(2), q.asDouble(3));
    EXPECT_EQ(q.asString(4).trimmed(), QString());
    // With a supervisor-file origin the valuation results are not read.
    env.exec(u"DELETE FROM YQ_TEMP_LIMITE"_s);
    ASSERT_TRUE(builder.Genera_Tabla_Stock(kCarteras, kEmpresas, kCierre, u"GBCU"_s, u"B1"_s));
    EXPECT_EQ(runRows(5), 0);
}

TEST(LimitsRun, FillsThePositionsOfEveryGroupAndLeavesNoWorkingRows) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    addLimit(env);
    TCalculoLimitesRun run;
    QStringList errors;
    run.Inserta_Errores = [&](const QString& m, const QString& t, const QString&) { errors << m + t; };
    configure(run, 7);
    EXPECT_EQ(run.run(), limits::RunOutcome::Done) << errors.join(u'\n').toStdString();
    EXPECT_GT(run.T_TmpDatos.recordCount(), 0) << errors.join(u'\n').toStdString();
    for (int r : run.T_TmpDatos.rows()) EXPECT_EQ(run.T_TmpDatos.at(r, u"Codigo_RTPR"_s).asString(), u"GBCU"_s);
    EXPECT_EQ(runRows(7), 0);
}

// A portfolio kept in dollars is reported in pesos at the dollar of the closing; a dollar corrected
// between two runs of the same session counts in the second: twice the dollar, twice the amounts.
TEST(LimitsRun, ARerunTakesTheDollarAsCorrectedSinceTheLastRun) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    addLimit(env);
    env.exec(u"UPDATE YQ_FIN_CARTERAS SET Moneda_Cartera = 'USD' WHERE Cod_Cartera = 'PATRIM01'"_s);
    const auto total = [](TCalculoLimitesRun& run) {
        double sum = 0;
        for (int r : run.T_TmpDatos.rows()) sum += run.T_TmpDatos.at(r, u"Valor_Pte_mc_Cpa"_s).asFloat();
        return sum;
    };
    QStringList errors;
    double first = 0;
    {
        TCalculoLimitesRun run;
        run.Inserta_Errores = [&](const QString& m, const QString& t, const QString&) { errors << m + t; };
        configure(run, 7);
        ASSERT_EQ(run.run(), limits::RunOutcome::Done) << errors.join(u'\n').toStdString();
        first = total(run);
    }
    ASSERT_GT(first, 0) << errors.join(u'\n').toStdString();
    env.exec(u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 2 * Valor_Moneda"
             " WHERE Cod_Moneda = 'USD' AND Fecha_Paridad = '2024-06-28'"_s);
    TCalculoLimitesRun run;
    run.Inserta_Errores = [&](const QString& m, const QString& t, const QString&) { errors << m + t; };
    configure(run, 8);
    ASSERT_EQ(run.run(), limits::RunOutcome::Done) << errors.join(u'\n').toStdString();
    EXPECT_NEAR(total(run), 2 * first, 1e-6 * first);
}

TEST(LimitsRun, AFailureHalfWayOrAStopLeavesNothingOfTheRun) {
    for (const bool stop : {false, true}) {
        test::TestEnv env(test::TestEnv::WithDemoData);
        addLimit(env);
        // A second group, so that the run fails or stops after the first one was written.
        env.exec(u"INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Nacion, Fecha_Desde) VALUES ('GBCU2', ' ', '2024-01-01');"
                 "INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento) VALUES ('GBCU2', '2024-01-01', 'BCU');"
                 "INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR)"
                 " VALUES ('TLIM', 'L1', '2024-01-01', 'GBCU2')"_s);
        TCalculoLimitesRun run;
        configure(run, 8);
        int groups = 0;
        run.progress = [&](int line, int position, int, const QString&) {
            if (line == 1 && position > 0) groups = position;
        };
        if (stop) {
            run.cancelled = [&] { return groups == 2; };
        } else {
            test::inject(env, test::Fault::raise(u"YQ_TEMP_LIMITE"_s, 2));
        }
        const limits::RunOutcome outcome = run.run();
        EXPECT_EQ(outcome, stop ? limits::RunOutcome::Cancelled : limits::RunOutcome::Failed);
        EXPECT_EQ(groups, 2);
        EXPECT_EQ(run.T_TmpDatos.recordCount(), 0);
        EXPECT_EQ(runRows(8), 0);
        EXPECT_EQ(test::databaseErrorBoxes(env) > 0, !stop);
    }
}

TEST(DebtGuaranteeRatio, LowerPositiveAppraisalAndTheDebtItComparesWith) {
    struct Case {
        const char* name;
        const char* tasacion1;
        const char* tasacion2;
        bool nominal;
        bool ok;
        double percent;
    };
    // Outstanding 80 (UM) or nominal 90 over the appraisal in force.
    const Case cases[] = {{"only the first", "100", "0", false, true, 80.0},
                          {"only the second", "NULL", "100", false, true, 80.0},
                          {"the lower of two", "200", "100", false, true, 80.0},
                          {"nominal value", "100", "NULL", true, true, 90.0},
                          {"rounded to cents", "300", "0", false, true, 26.67},
                          {"no positive appraisal", "0", "NULL", false, false, 0}};
    for (const Case& c : cases) {
        test::TestEnv env;
        env.exec(u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
                 " Moneda_Instrum, Saldo_Insoluto_UM) VALUES ('2024-06-28', 'E', 'C', 'CMH', '77', 1, 'UF', 80);"
                 "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
                 " Fecha_Hasta, Tasacion_1, Tasacion_2, Moneda_Tas)"
                 " VALUES ('E', 'CMH', '77', 1, '2023-01-01', NULL, 999, 999, 'UF');"
                 "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
                 " Fecha_Hasta, Tasacion_1, Tasacion_2, Moneda_Tas)"
                 " VALUES ('E', 'CMH', '77', 1, '2024-01-01', NULL, %1, %2, 'UF')"_s.arg(
                     QString::fromLatin1(c.tasacion1), QString::fromLatin1(c.tasacion2)));
        double percent = -1;
        QString modulo, texto;
        bool ok = false;
        TDM_Rutinas_CalculoLimites({1, 0}).Determina_Relacion_Deuda_Garantia(
            kCierre, u"E"_s, u"CMH"_s, u"77"_s, 1, c.nominal, 90, percent, modulo, texto, ok);
        EXPECT_EQ(ok, c.ok) << c.name;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(percent, c.percent) << c.name;
        } else {
            EXPECT_TRUE(texto.startsWith(u"Tasacion con valor 0"_s)) << c.name;
        }
    }
    test::TestEnv env;
    double percent = -1;
    QString modulo, texto;
    bool ok = true;
    TDM_Rutinas_CalculoLimites({1, 0}).Determina_Relacion_Deuda_Garantia(kCierre, u"E"_s, u"CMH"_s, u"78"_s, 1, false, 0,
                                                                          percent, modulo, texto, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(modulo, u"Deuda Garantia"_s);
    EXPECT_EQ(texto, u"No se pudo determinar Deuda / Tasacion para Folio :78 Item_Omd = 1 Al :28/06/2024"_s);
}
