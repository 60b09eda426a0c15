// unity-build: separate (its file-local names repeat those of a file beside it)
// Runs of the adequacy-test engine on a few seeded positions. The flows of each position come from
// a small development given to the engine (one flow per bucket 1 and 2, half the nominal each), so
// the expected rows are computed here from the seeded nominals.

#include <gtest/gtest.h>

#include <QApplication>

#include "DemoPortfolios.h"
#include "core/db/Query.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/ProgressWindows.h"
#include "support/TestEnv.h"
#include "tsa/engine/Tdm_calcula_tsa.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

const TDateTime kFecha = dmy(30, 6, 2024);
const QStringList kResultados{u"YQ_SUP_TSA_FLUJOS_DET_NEW"_s, u"YQ_SUP_TSA_FLUJOS_DET_INCLUYE"_s,
                              u"YQ_RES_FLUJOS_PROCDET_NEW"_s};
// The results with the process record and the portfolio list that name them.
const QStringList kResultadosYRegistro =
    kResultados + QStringList{u"YQ_TSA_PROCESOS"_s, u"YQ_SYS_PARAM_PROCESO"_s};

class TsaRun : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sLlamado_Desde = u"NCG188"_s;
        DM_Variables_Menu().sDriver = u"SQLITE"_s;
        env.exec(
            u"INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando) VALUES ('SQLITE', 'FECHAHORA',"
            " 'SELECT ''2024-07-01 10:00:00'' AS Fecha_Servidor');"
            "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('CLP', 'M', 'CL');"
            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CIR-188', 'Mon_Proces', 'CLP');"
            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CIR-188', 'PORCENTAJE', '50');"
            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CIR-188', 'TASA_BASE', 'B365');"
            "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('PACTO', 'PACTO');"
            // A flow of another date and an equity flow of the date: the run keeps the first only.
            "INSERT INTO YQ_SUP_TSA_FLUJOS_DET_NEW (EMPRESA, CARTERA, FECHA_PROCESO, TRAMO, ORIGEN, "
            "FLUJO_AJUSTADO)"
            " VALUES ('CORDILLERA', 'CUI', '2024-05-31', 1, 'FLUJOS_RF', 1);"
            "INSERT INTO YQ_SUP_TSA_FLUJOS_DET_NEW (EMPRESA, CARTERA, FECHA_PROCESO, TRAMO, ORIGEN, "
            "FLUJO_AJUSTADO)"
            " VALUES ('CORDILLERA', 'CUI', '2024-06-30', 1, 'FLUJOS_RV', 2);"
            "INSERT INTO YQ_SUP_TSA_FLUJOS_DET_NEW (EMPRESA, CARTERA, FECHA_PROCESO, TRAMO, ORIGEN, "
            "FLUJO_AJUSTADO)"
            " VALUES ('OTRA', 'X', '2024-06-30', 1, 'FLUJOS_RF', 3);"
            "INSERT INTO YQ_SUP_TSA_FLUJOS_DET_INCLUYE (EMPRESA, ORIGEN, FOLIO_INTERNO, FECHA_PROCESO)"
            " VALUES ('OTRA', 'FLUJOS_RF', 'F9', '2024-06-30');"
            // The earlier run of the date: its process and portfolio.
            "INSERT INTO YQ_TSA_PROCESOS VALUES ('2024-06-30 12:00:00', 'CORDILLERA', 'ANTES');"
            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('TSA-TABLA1', '30062024', 'VIEJA')"_s);
        posicion(u"F1"_s, u"BE"_s, 1000, u"TSA01"_s);
        posicion(u"F2"_s, u"LH"_s, 400, u"TSA01"_s);
        posicion(u"F3"_s, u"BE"_s, 800, u"OTRO"_s);  // included for another process only
        dm.Desarrolla_Posicion = [](tsa::Tdm_calcula_tsa& m, const core::Query& p) {
            for (int tramo : {1, 2}) {
                tsa::TRegistroTSA r;
                r.flujo.sEmpresa = p.asString(u"EMPRESA"_s);
                r.flujo.sCartera = p.asString(u"CARTERA"_s);
                r.flujo.sInstrumento = p.asString(u"INSTRUMENTO"_s);
                r.flujo.sInstrumento_equiv = p.asString(u"INSTRUMENTO"_s);
                r.flujo.sProceso = m.args.sProceso;
                r.flujo.dFecha_Proceso = m.dFecha_Proceso;
                r.flujo.sOrigen = u"FLUJOS_RF"_s;
                r.flujo.sTipo_Incorporacion = u"F"_s;
                r.flujo.ftramo = tramo;
                r.flujo.fflujo_ajustado = p.asDouble(u"VALOR_NOMINAL"_s) / 2;
                r.sTransaccion = p.asString(u"TRANSACCION"_s);
                r.sFolio_interno = p.asString(u"FOLIO_INTERNO"_s);
                r.fItem_OMD = p.asDouble(u"ITEM_OMD"_s);
                r.bincluye = tramo == 1;
                QString modulo;
                QString texto;
                bool ok = false;
                m.Inserta_Registro_TSA(r, modulo, texto, ok);
            }
        };
    }
    void TearDown() override {
        // Each run leaves its progress window open for the user to read: a test of several runs
        // closes them all.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFrmMensajesProcesos*>(w))
                delete w;
        DM_Variables_Menu().sLlamado_Desde.clear();
    }

    void posicion(const QString& folio, const QString& instrumento, double nominal, const QString& proceso,
                  const QString& transaccion = u"CPA"_s) {
        core::Query q(env.db());
        q.prepare(
            u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, "
            u"Item_Omd,"
            " Instrumento, Clasif_Riesgo, Valor_Nominal, Comprometido)"
            " VALUES ('2024-06-30', 'CORDILLERA', 'CUI', :t, :f, 1, :i, 'AA', :n, 'T')"_s);
        q.bindAll({{u":t"_s, transaccion}, {u":f"_s, folio}, {u":i"_s, instrumento}, {u":n"_s, nominal}});
        q.exec();
        q.prepare(
            u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum)"
            " VALUES ('CORDILLERA', :t, :f, 1, 'N')"_s);
        q.bindAll({{u":t"_s, transaccion}, {u":f"_s, folio}});
        q.exec();
        q.prepare(
            u"INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd,"
            " Proceso, Incluye_en_Detalle) VALUES ('2024-06-30', 'CORDILLERA', :t, :f, 1, :p, 'S')"_s);
        q.bindAll({{u":t"_s, transaccion}, {u":f"_s, folio}, {u":p"_s, proceso}});
        q.exec();
    }

    tsa::ArgumentosTSA argumentos(const QString& proceso = u"TSA01"_s, bool cbr = false) {
        tsa::ArgumentosTSA a;
        a.sOrigen_Llamada = cbr ? u"TSA_CBR"_s : u"TSA_COMPANIAS_NEW"_s;
        a.dFecha_Cierre = kFecha + 0.5;  // a time of day is dropped for every date condition
        a.sCartera = u"CUI"_s;
        a.bEjecuta_Proceso = cbr;
        a.sProceso = proceso;
        a.CalculoSuficienciaInSuficiencia = true;
        return a;
    }

    QStringList filas(const QString& sql) {
        core::Query q(env.db());
        q.exec(sql);
        QStringList r;
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.columnNames().size(); ++i) {
                c << q.asString(i);
            }
            r << c.join(u'|');
        }
        return r;
    }

    bool dijo(const QString& texto) { return env.ui().contains(texto); }

    test::TestEnv env;
    tsa::Tdm_calcula_tsa dm;
};

TEST_F(TsaRun, RegulatoryRunReplacesTheDateAndWritesOneRowPerBucket) {
    int tramificada = 0;
    double porcentaje = -1;
    dm.Tramifica_Flujos = [&](tsa::Tdm_calcula_tsa&, double p, const QString& base) {
        ++tramificada;
        porcentaje = p;
        EXPECT_EQ(base, u"B365"_s);
    };
    dm.Calcula_TSA(argumentos());

    EXPECT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado);
    EXPECT_EQ(dm.iPosiciones, 2);
    // Instrument descending: LH before BE; half the nominal in each bucket.
    EXPECT_EQ(filas(u"SELECT EMPRESA, INSTRUMENTO_ORIGEN, TRAMO, FLUJO_AJUSTADO, substr(FECHA_PROCESO, 1, 10)"
                    " FROM YQ_SUP_TSA_FLUJOS_DET_NEW WHERE ORIGEN = 'FLUJOS_RF' ORDER BY rowid"_s),
              (QStringList{u"CORDILLERA||1|1|2024-05-31"_s, u"CORDILLERA|LH|1|200|2024-06-30"_s,
                           u"CORDILLERA|LH|2|200|2024-06-30"_s, u"CORDILLERA|BE|1|500|2024-06-30"_s,
                           u"CORDILLERA|BE|2|500|2024-06-30"_s}));
    EXPECT_TRUE(filas(u"SELECT 1 FROM YQ_SUP_TSA_FLUJOS_DET_NEW WHERE ORIGEN = 'FLUJOS_RV'"_s).isEmpty());
    EXPECT_EQ(filas(u"SELECT FOLIO_INTERNO, INSTRUMENTO FROM YQ_SUP_TSA_FLUJOS_DET_INCLUYE ORDER BY rowid"_s),
              (QStringList{u"F2|LH"_s, u"F1|BE"_s}));
    EXPECT_EQ(filas(u"SELECT EMPRESA, PROCESO FROM YQ_TSA_PROCESOS"_s), QStringList{u"CORDILLERA|TSA01"_s});
    EXPECT_EQ(
        filas(
            u"SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'TSA-TABLA1' AND Parametro = '30062024'"_s),
        QStringList{u"CUI"_s});
    EXPECT_EQ(tramificada, 1);
    EXPECT_DOUBLE_EQ(porcentaje, 50);
    EXPECT_EQ(env.ui().lastMessage().text, u"Cálculo del TSA Finalizado"_s);

    // A second run of the date replaces its rows rather than adding to them.
    dm.Calcula_TSA(argumentos());
    EXPECT_EQ(filas(u"SELECT 1 FROM YQ_SUP_TSA_FLUJOS_DET_NEW WHERE FECHA_PROCESO >= '2024-06-30'"_s).size(),
              4);
    EXPECT_EQ(filas(u"SELECT 1 FROM YQ_SUP_TSA_FLUJOS_DET_INCLUYE"_s).size(), 2);
}

TEST_F(TsaRun, RiskBasedCapitalRunsOfTwoProcessesStayApart) {
    DM_Variables_Menu().sLlamado_Desde = u"SUPERINTENDENCIA CBR"_s;
    env.exec(
        u"INSERT INTO YQ_SUP_ESCENARIOS_TSA VALUES ('CBR1', '2024-01-01', NULL, 'TSA01', 'C', 'P', 'L', 'R', "
        u"'F',"
        " 'M');"
        "INSERT INTO YQ_SUP_ESCENARIOS_TSA VALUES ('CBR2', '2024-01-01', '2024-12-31', 'OTRO', 'C', 'P', "
        "'L', 'R',"
        " 'F', 'M')"_s);
    dm.Calcula_TSA(argumentos(u"CBR1"_s, true));
    dm.Calcula_TSA(argumentos(u"CBR2"_s, true));
    dm.Calcula_TSA(argumentos(u"CBR1"_s, true));
    // The assets scenario picks the inclusions: CBR2 develops the position included for "OTRO".
    EXPECT_EQ(filas(u"SELECT PROCESO, INSTRUMENTO_ORIGEN, SUM(FLUJO_AJUSTADO) FROM YQ_RES_FLUJOS_PROCDET_NEW"
                    " GROUP BY PROCESO, INSTRUMENTO_ORIGEN ORDER BY PROCESO, INSTRUMENTO_ORIGEN"_s),
              (QStringList{u"CBR1|BE|1000"_s, u"CBR1|LH|400"_s, u"CBR2|BE|800"_s}));
    EXPECT_EQ(filas(u"SELECT PROCESO FROM YQ_TSA_PROCESOS"_s), QStringList{u"CBR1"_s});
    EXPECT_EQ(filas(u"SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CBR2'"_s),
              QStringList{u"CUI"_s});
    // Each process keeps its own buckets, dated at the month ends.
    EXPECT_EQ(filas(u"SELECT PROCESO, TRAMO, ACTIVO, substr(FECHA_TRAMO, 1, 10) FROM YQ_RES_FLUJOS_PROCRES"
                    " ORDER BY PROCESO, TRAMO"_s),
              (QStringList{u"CBR1|1|700|2024-07-31"_s, u"CBR1|2|700|2024-08-31"_s, u"CBR2|1|400|2024-07-31"_s,
                           u"CBR2|2|400|2024-08-31"_s}));
    EXPECT_TRUE(filas(u"SELECT 1 FROM YQ_SUP_TSA_FLUJOS_RES"_s).isEmpty());
}

TEST_F(TsaRun, StopsWithoutScenarioOrProcessCurrencyLeavingTheResults) {
    const test::TableSnapshot antes(env, kResultadosYRegistro);
    DM_Variables_Menu().sLlamado_Desde = u"SUPERINTENDENCIA CBR"_s;
    dm.Calcula_TSA(argumentos(u"SINESC"_s, true));
    EXPECT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Fallido);
    EXPECT_TRUE(dijo(u"No se encontraron escenarios para Proceso 'SINESC'"_s));
    // The date's results are still the earlier run's, and so is its process record.
    EXPECT_EQ(test::TableSnapshot(env, kResultadosYRegistro), antes);

    DM_Variables_Menu().sLlamado_Desde = u"NCG188"_s;
    env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Parametro = 'Mon_Proces'"_s);
    const test::TableSnapshot sinMoneda(env, kResultadosYRegistro);
    dm.Calcula_TSA(argumentos());
    EXPECT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Fallido);
    EXPECT_TRUE(dijo(u"No existe Moneda de Proceso en parametros de TSA, se debe ingresar "_s));
    EXPECT_EQ(env.ui().lastMessage().text, u"Aplicando ajustes y castigos TSA. Abortado por errores"_s);
    EXPECT_FALSE(dijo(u"Cálculo del TSA Finalizado"_s));
    // Stopped by the run itself, not by the user: its window says it failed.
    EXPECT_EQ(test::runEndShown(), u"Proceso Fallido"_s);
    EXPECT_EQ(test::TableSnapshot(env, kResultadosYRegistro), sinMoneda);

    // With the projection asked for, the conversion currency is needed too; the clearing is undone.
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CIR-188', 'Mon_Proces', 'CLP');"
        "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CIR-188', 'Utiliza_Pr', 'S')"_s);
    const test::TableSnapshot sinConversion(env, kResultadosYRegistro);
    dm.Calcula_TSA(argumentos());
    EXPECT_TRUE(dijo(u"No existe Moneda de Conversión en parametros de TSA, se debe ingresar "_s));
    EXPECT_EQ(test::TableSnapshot(env, kResultadosYRegistro), sinConversion);
}

TEST_F(TsaRun, CancelKeepsTheEarlierResults) {
    const test::TableSnapshot antes(env, kResultados);
    auto desarrolla = dm.Desarrolla_Posicion;
    dm.Desarrolla_Posicion = [&](tsa::Tdm_calcula_tsa& m, const core::Query& p) {
        desarrolla(m, p);
        Mensajes_Procesos::FrmMensajesProcesos->bCancelar = true;  // the user presses "Cancelar"
    };
    dm.Calcula_TSA(argumentos());
    EXPECT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Abortado);
    EXPECT_EQ(dm.iPosiciones, 1);
    EXPECT_EQ(env.ui().lastMessage().text, u"Cálculo del TSA Abortado"_s);
    EXPECT_EQ(test::runEndShown(), u"Proceso Abortado"_s);
    EXPECT_EQ(test::TableSnapshot(env, kResultados), antes);
}

TEST_F(TsaRun, ReinvestmentParametersThatCannotBeReadAreListed) {
    bool tramificada = false;
    dm.Tramifica_Flujos = [&](tsa::Tdm_calcula_tsa&, double p, const QString&) {
        tramificada = true;
        EXPECT_DOUBLE_EQ(p, 0);
    };
    env.exec(u"UPDATE YQ_SYS_PARAM_PROCESO SET Valor = 'diez' WHERE Parametro = 'PORCENTAJE'"_s);
    dm.Calcula_TSA(argumentos());
    EXPECT_TRUE(tramificada);
    const core::MemTable& errores = Mensajes_Procesos::FrmMensajesProcesos->T_Errores;
    ASSERT_EQ(errores.rowCount(), 1);

    tramificada = false;
    env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Parametro IN ('PORCENTAJE', 'TASA_BASE')"_s);
    dm.Calcula_TSA(argumentos());
    EXPECT_FALSE(tramificada);
    EXPECT_EQ(Mensajes_Procesos::FrmMensajesProcesos->T_Errores.rowCount(), 2);  // the empty percentage too
    EXPECT_EQ(env.ui().lastMessage().text, u"Cálculo del TSA Finalizado"_s);
}

TEST_F(TsaRun, DetailRowsDiscountEachFlowAtTheReinvestmentRateOfItsTerm) {
    env.exec(u"INSERT INTO YQ_SUP_CAST_TASA_REINVERSION VALUES ('TSA01', '2024-01-01', NULL, 0, 10, 6)"_s);
    struct Flujo {
        int dias;  // from the process date
        double ajustado, prepago;
        const char* interes;  // of the position's base rate
        double tasa, guardado, descontado;
    };
    const double anual = 1.06;
    const Flujo flujos[] = {
        {0, 100, 0, "C", 0, 100, 100},                             // on the process date: no term, factor 1
        {365, -50, 30, "C", 6, 0, 30 / anual},                     // a negative flow is kept as 0
        {730, 200, 0, "S", 6, 200, 200 / (1 + 0.06 * 730 / 365)},  // simple interest
        {4000, 80, 0, "C", 0, 80, 80},                             // beyond the table's years: rate 0
    };
    dm.Desarrolla_Posicion = [&](tsa::Tdm_calcula_tsa& m, const core::Query& p) {
        if (p.asString(u"FOLIO_INTERNO"_s) != u"F1"_s)
            return;
        for (const Flujo& f : flujos) {
            tsa::TRegistroTSA r;
            r.flujo.sEmpresa = p.asString(u"EMPRESA"_s);
            r.flujo.sCartera = p.asString(u"CARTERA"_s);
            r.flujo.dFecha_Proceso = m.dFecha_Proceso;
            r.flujo.sOrigen = u"FLUJOS_RF"_s;
            r.flujo.ftramo = 1;
            r.flujo.fflujo_ajustado = f.ajustado;
            r.flujo.fMonto_Prepago = f.prepago;
            r.sFolio_interno = u"F1"_s;
            r.detalle.dFecha_Vencimiento = m.dFecha_Proceso + f.dias;
            r.detalle.sMoneda_Instrum = u"CLP"_s;
            r.detalle.base.sTipoInteres = QString::fromLatin1(f.interes);
            QString modulo, texto;
            bool ok = false;
            m.Inserta_Registro_TSA(r, modulo, texto, ok);
        }
    };
    tsa::ArgumentosTSA a = argumentos();
    a.bDetalle_Flujos = true;
    dm.Calcula_TSA(a);
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado);
    core::Query q(env.db());
    q.exec(
        u"SELECT FLUJO_AJUSTADO, TASA_DESCUENTO, FLUJO_DESCONTADO FROM YQ_SUP_TSA_FLUJOS_DET ORDER BY FECHA_FLUJO"_s);
    for (const Flujo& f : flujos) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asDouble(0), f.guardado) << f.dias;
        EXPECT_EQ(q.asDouble(1), f.tasa) << f.dias;
        EXPECT_NEAR(q.asDouble(2), f.descontado, 0.5) << f.dias;  // rounded as pesos are
    }
    EXPECT_FALSE(q.next());
}

class TsaRunFaults : public TsaRun, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(TsaRunFaults, ADatabaseFailureLeavesTheEarlierResultsAndTheirRecord) {
    const test::TableSnapshot antes(env, kResultadosYRegistro);
    test::inject(env, GetParam());
    dm.Calcula_TSA(argumentos());
    EXPECT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, kResultadosYRegistro), antes);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
    EXPECT_FALSE(dijo(u"Cálculo del TSA Finalizado"_s));
    EXPECT_EQ(test::runEndShown(), u"Proceso Fallido"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TsaRunFaults,
    // The clearing of the earlier flows failing: going on would store old and new flows together.
    ::testing::Values(test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_DET_NEW"_s, 1, u"DELETE"_s),
                      test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_DET_NEW"_s, 2),
                      test::Fault::raise(u"YQ_SYS_PARAM_PROCESO"_s, 1),
                      test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_DET_INCLUYE"_s, 2),
                      test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_DET_INCLUYE"_s, 1, u"DELETE"_s),
                      test::Fault::failCommit(u"YQ_SUP_TSA_FLUJOS_DET_NEW"_s)));

}  // namespace

namespace {

// The demo company's test of 28/06/2024 under "PROC-TSA", over the portfolios chosen for the run.
TEST(TsaDemoRun, SelectsTheIncludedDemoPositionsAndLoadsTheirWriteOffs) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    DM_Variables_Menu().sDriver = u"SQLITE"_s;
    DM_Variables_Menu().sLlamado_Desde = u"NCG188"_s;
    tsa_test::eligeCarterasDemo(env);
    QStringList folios;
    tsa::Tdm_calcula_tsa dm;
    dm.Desarrolla_Posicion = [&](tsa::Tdm_calcula_tsa&, const core::Query& p) {
        folios << p.asString(u"FOLIO_INTERNO"_s) + u'/' + p.asString(u"ITEM_OMD"_s);
    };
    tsa::ArgumentosTSA a;
    a.sOrigen_Llamada = u"TSA_COMPANIAS_NEW"_s;
    a.dFecha_Cierre = dmy(28, 6, 2024);
    a.sCartera = u"CONSOLIDA"_s;
    a.sProceso = u"PROC-TSA"_s;
    a.Castigo_Default = true;
    dm.Calcula_TSA(a);
    EXPECT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado);
    // By instrument downwards (DPF, BE, BCU, BB); within BCU (one rating) the portfolio PATRIM01
    // before VIDA01.
    EXPECT_EQ(folios, (QStringList{u"1002/1"_s, u"8502/1"_s, u"1001/2"_s, u"1001/1"_s, u"8501/1"_s}));
    QStringList carteras = dm.sString_Carteras;
    carteras.sort();
    EXPECT_EQ(carteras, (QStringList{u"CUI01"_s, u"PATRIM01"_s, u"VIDA01"_s}));
    EXPECT_EQ(dm.Reg_CastClasif_Duration_New.filas.size(), 18u);
    EXPECT_EQ(env.ui().lastMessage().text, u"Cálculo del TSA Finalizado"_s);
    delete Mensajes_Procesos::FrmMensajesProcesos.data();
}

}  // namespace
