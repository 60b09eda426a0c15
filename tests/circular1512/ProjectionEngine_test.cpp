// unity-build: separate (its file-local names repeat those of a file beside it)
// The maturity projection of the demo bonds: a UF bullet (CMPC H), an amortising peso bond
// (BancoEstado D) and the Central Bank's UF bond, held in the run's selection as the selection
// writes it. Expected flows come from the demo's development tables (per base, times the nominal
// held), read independently of the engine.

#include <gtest/gtest.h>

#include <QTimer>
#include <cmath>

#include "circular1512/ProjectionSelectionTable.h"
#include "circular1512/ProjectionEngineRun.h"
#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"
#include "valuation/DemoBondFlows.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

const TDateTime kCorte = dmy(28, 6, 2024);

struct Tenencia {
    const char* emisor;
    const char* instrumento;
    const char* serie;
    const char* nemotecnico;
    const char* moneda;
    double nominal;
    TDateTime emision;
    TDateTime vencimiento;
    double base;
};

const Tenencia kBullet{"CMPC", "BE", "H", "BCMPC-H", "UF", 5000, dmy(1, 4, 2019), dmy(1, 4, 2029), 1000};
const Tenencia kAmortizable{"BESTADO", "BB", "D", "BEST-D", "CLP", 300000000, dmy(1, 9, 2021), dmy(1, 9, 2031), 1000000};
const Tenencia kUf{"BCENTRAL", "BCU", "BCU0300130", "BCU0300130", "UF", 10000, dmy(1, 1, 2020), dmy(1, 1, 2030), 100};

class ProjectionEngine : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        env.exec(projection_fixture::kCreaSeleccion);
        window = new TFrmMensajesProcesos;
        Mensajes_Procesos::FrmMensajesProcesos = window;
    }
    void TearDown() override {
        delete window;
        Mensajes_Procesos::FrmMensajesProcesos = nullptr;
    }

    void selecciona(const Tenencia& t, const QString& folio, double nominal, const QString& comprometido = u"T"_s) {
        core::Query q(env.db());
        q.prepare(projection_fixture::kInsertaSeleccion);
        q.bindAll({{u":folio"_s, folio},
                   {u":nemo"_s, QString::fromLatin1(t.nemotecnico)},
                   {u":nominal"_s, nominal},
                   {u":moneda"_s, QString::fromLatin1(t.moneda)},
                   {u":emisor"_s, QString::fromLatin1(t.emisor)},
                   {u":instrumento"_s, QString::fromLatin1(t.instrumento)},
                   {u":serie"_s, QString::fromLatin1(t.serie)},
                   {u":base"_s, t.base},
                   {u":pid"_s, session::RunId()},
                   {u":comprometido"_s, comprometido}});
        q.bindDate(u":emision"_s, t.emision);
        q.bindDate(u":vencimiento"_s, t.vencimiento);
        q.exec();
    }

    ProjectionRun nuevaCorrida(bool ajustada) {
        ProjectionRun run;
        run.dFecha_Proceso = kCorte;
        run.bEjecuta_Proceso = ajustada;
        run.bSolo_Tsa = ajustada;
        run.sEjecuta_TSA = ajustada;
        run.sProceso = u"TSA01"_s;
        run.Reg_Parametros.sEmpresa = u"CORDILLERA"_s;
        if (ajustada) {
            dm.sMon_Proces = u"UF"_s;
        }
        return run;
    }

    // The demo table's future flows for the nominal held: coupons maturing after the cut-off.
    std::vector<demo_bonds::Coupon> flujosEsperados(const Tenencia& t, double nominal) {
        demo_bonds::Bond b = demo_bonds::readBond(env.db(), QString::fromLatin1(t.emisor),
                                                  QString::fromLatin1(t.instrumento), QString::fromLatin1(t.serie), kCorte);
        std::vector<demo_bonds::Coupon> r;
        for (const auto& c : b.coupons) {
            if (c.paid > kCorte) {
                r.push_back({c.paid, c.flow * nominal / t.base});
            }
        }
        return r;
    }

    struct Fila {
        TDateTime fecha;
        double valor;
        int cupon;
    };
    std::vector<Fila> filasProyectadas(const QString& folio) {
        core::Query q(env.db());
        q.prepare(u"SELECT FECHA_VENCIMIENTO, VALOR_VENCIMIENTO, NRO_CUPON FROM YQ_RES_PROY_VCTOS"
                  " WHERE FOLIO_INTERNO = :f ORDER BY NRO_CUPON"_s);
        q.bind(u":f"_s, folio);
        q.exec();
        std::vector<Fila> r;
        while (q.next()) {
            r.push_back({q.asDate(0), q.asDouble(1), q.asInt(2)});
        }
        return r;
    }

    int cuenta(const QString& sql) {
        core::Query q(env.db());
        q.exec(sql);
        return q.next() ? q.asInt(0) : -1;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TFrmMensajesProcesos* window = nullptr;
    Tdm_Proyeccion_Vctos dm;
};

TEST_F(ProjectionEngine, ProjectsTheTablesFutureFlowsForTheNominalHeld) {
    struct Caso {
        const char* nombre;
        const Tenencia* t;
        double nominal;
    };
    const Caso casos[] = {{"bullet", &kBullet, 5000}, {"amortising", &kAmortizable, 300000000}, {"UF", &kUf, 10000}};
    int folio = 1;
    for (const Caso& c : casos) {
        selecciona(*c.t, QString::number(folio++), c.nominal);
    }
    ProjectionRun run = nuevaCorrida(false);
    dm.Prepara_Qry_Flujos();
    projection_engine::Desarrolla_Seleccion(dm, run, session::RunId());
    EXPECT_EQ(window->T_Errores.recordCount(), 0);

    folio = 1;
    for (const Caso& c : casos) {
        const auto esperados = flujosEsperados(*c.t, c.nominal);
        const auto filas = filasProyectadas(QString::number(folio++));
        ASSERT_EQ(filas.size(), esperados.size()) << c.nombre;
        double suma = 0;
        double sumaEsperada = 0;
        for (size_t i = 0; i < filas.size(); ++i) {
            EXPECT_EQ(filas[i].fecha, esperados[i].paid) << c.nombre << " flow " << i;
            suma += filas[i].valor;
            sumaEsperada += esperados[i].flow;
        }
        EXPECT_NEAR(suma, sumaEsperada, 1e-6 * std::max(1.0, sumaEsperada)) << c.nombre;
        EXPECT_EQ(filas.back().cupon, 20) << c.nombre;
    }
}

TEST_F(ProjectionEngine, OnlyTheNominalLeftAfterASaleIsProjected) {
    // The selection holds the position left after the sale of 2,000 of the 5,000 bought.
    selecciona(kBullet, u"1"_s, 3000);
    ProjectionRun run = nuevaCorrida(false);
    dm.Prepara_Qry_Flujos();
    projection_engine::Desarrolla_Seleccion(dm, run, session::RunId());
    const auto filas = filasProyectadas(u"1"_s);
    const auto esperados = flujosEsperados(kBullet, 3000);
    ASSERT_EQ(filas.size(), esperados.size());
    EXPECT_NEAR(filas.back().valor, esperados.back().flow, 1e-6);
    // The final flow repays the 3,000 held, not the 5,000 bought.
    EXPECT_GT(filas.back().valor, 3000);
    EXPECT_LT(filas.back().valor, 3100);
}

TEST_F(ProjectionEngine, AHoldingThatFailsIsListedAndTheOthersGoOn) {
    Tenencia sinEquivalencia = kBullet;
    sinEquivalencia.instrumento = "XX";
    selecciona(sinEquivalencia, u"1"_s, 5000);
    selecciona(kUf, u"2"_s, 10000);
    ProjectionRun run = nuevaCorrida(false);
    dm.Prepara_Qry_Flujos();
    projection_engine::Desarrolla_Seleccion(dm, run, session::RunId());
    ASSERT_GE(window->T_Errores.recordCount(), 1);
    EXPECT_EQ(window->T_Errores.at(0, "PROCESO").asString(), u"PROYECCION"_s);
    EXPECT_TRUE(window->T_Errores.at(0, "REGISTRO").asString().contains(u"(1-1)"_s));
    EXPECT_TRUE(filasProyectadas(u"1"_s).empty());
    EXPECT_FALSE(filasProyectadas(u"2"_s).empty());
}

TEST_F(ProjectionEngine, AnAdjustedFlowRunWritesProcessFlowsAndNoProjectionRow) {
    selecciona(kUf, u"1"_s, 10000);
    ProjectionRun run = nuevaCorrida(true);
    dm.Prepara_Qry_Flujos();
    dm.Prepara_Qry_Flujos_Proceso();
    projection_engine::Desarrolla_Seleccion(dm, run, session::RunId());
    EXPECT_EQ(cuenta(u"SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS"_s), 0);
    EXPECT_EQ(cuenta(u"SELECT COUNT(*) FROM YQ_RES_FLUJOS_PROCDET WHERE PROCESO = 'TSA01'"_s),
              static_cast<int>(flujosEsperados(kUf, 10000).size()));
    // The valued position's modified duration at the issue rate (3.9 in the selection) goes into
    // every flow row, whether or not the run rebuilds positions.
    EXPECT_EQ(cuenta(u"SELECT COUNT(*) FROM YQ_RES_FLUJOS_PROCDET WHERE PROCESO = 'TSA01'"
                     u" AND COALESCE(DURATION_MOD_TASA_EMISION, 0) <> 3.9"_s),
              0);
}

TEST_F(ProjectionEngine, CancelDuringTheSetUpWritesNoFlow) {
    selecciona(kUf, u"1"_s, 10000);
    TParametros p;
    p.sEmpresa = u"CORDILLERA"_s;
    p.sTipo_de_Proceso = u"A"_s;
    // The run opens its own window: the cancel arrives at its first progress text.
    QTimer::singleShot(0, [] {
        if (Mensajes_Procesos::FrmMensajesProcesos) {
            Mensajes_Procesos::FrmMensajesProcesos->bCancelar = true;
        }
    });
    dm.Proyeccion_Vencimientos(kCorte, false, false, false, QString(), u"PROYECCION_VENCIMIENTOS"_s, p);
    EXPECT_TRUE(DM_Variables_Menu().Abortar);
    EXPECT_EQ(cuenta(u"SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS"_s), 0);
    delete Mensajes_Procesos::FrmMensajesProcesos.data();
}


TEST_F(ProjectionEngine, RetentionKeepsTheMonthsEndsOfThePeriodAndDeletesTheRest) {
    // Three months kept at the end of March: rows of the cut-off and before 31/12 go, the month
    // ends 31/12 and 31/01 stay, and so does another company's row.
    env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('PRYVCTOESP', 'CORDILLERA', '3')"_s);
    const TDateTime corte = dmy(31, 3, 2025);
    struct Fila {
        const char* empresa;
        TDateTime proceso;
        bool queda;
    };
    const Fila filas[] = {{"CORDILLERA", corte, false},
                          {"CORDILLERA", dmy(30, 11, 2024), false},
                          {"CORDILLERA", dmy(31, 12, 2024), true},
                          {"CORDILLERA", dmy(31, 1, 2025), true},
                          {"OTRA", corte, true}};
    int folio = 1;
    for (const Fila& f : filas) {
        TFlujoProyeccion flujo;
        flujo.sEmpresa = QString::fromLatin1(f.empresa);
        flujo.sCartera = u"CART1"_s;
        flujo.sTransaccion = u"CRF"_s;
        flujo.sFolio_interno = QString::number(folio++);
        flujo.dFecha_Proceso = f.proceso;
        flujo.dFecha_Vencimiento = corte + 30;
        bool ok = false;
        dm.Inserta_Registro(flujo, ok);
        ASSERT_TRUE(ok);
    }
    // A run that completes: one that stops (here it would for want of the database kind) keeps
    // every earlier row.
    DM_Variables_Menu().sDriver = u"SQLITE"_s;
    TParametros p;
    p.sEmpresa = u"CORDILLERA"_s;
    p.sTipo_de_Proceso = u"A"_s;
    dm.Proyeccion_Vencimientos(corte, false, false, false, QString(), u"PROYECCION_VENCIMIENTOS"_s, p);
    EXPECT_FALSE(DM_Variables_Menu().Abortar);
    EXPECT_FALSE(dm.bFallido);
    delete Mensajes_Procesos::FrmMensajesProcesos.data();
    folio = 1;
    for (const Fila& f : filas) {
        EXPECT_EQ(cuenta(u"SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS WHERE FOLIO_INTERNO = '%1'"_s.arg(folio)), f.queda ? 1 : 0)
            << "folio " << folio;
        ++folio;
    }
}

}  // namespace
