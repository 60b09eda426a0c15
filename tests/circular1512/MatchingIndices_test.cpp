// unity-build: separate (its file-local names repeat those of a file beside it)
// The matching calculation: the indices of one tranche, the assets of the ten tranches recomputed by
// hand from a few projected flows, the liabilities kept across calculations, and a run that fails
// or is cancelled half way leaving the tables as they were.

#include <gtest/gtest.h>

#include "MatchingSupport.h"
#include "circular1512/matching/MatchingStore.h"
#include "circular1512/matching/MatchingTranches.h"
#include "circular1512/matching/Tdm_calculo_indices_calce.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace circular1512;
using matching_test::kCierre;
using matching_test::kUfEnClp;

TEST(MatchingIndexFormula, MatchedAmountIsTheLiabilitiesUpToTheFreeAssets) {
    struct Caso {
        double a, p, f, cak, cpk;
    } casos[] = {
        {1000, 500, 200, 50, 100},  // 500 matched of 800 free
        {1000, 500, 700, 100, 60},  // only 300 free, less than the liabilities: CAK is whole
        {0, 500, 0, 100, 0},
        {0, 0, 0, 0, 0},
        {1000, 0, 0, 0, 0},
        {1000, 2000, 1500, 100, 0},  // nothing free
    };
    for (const Caso& c : casos) {
        const IndicesCalce r = indicesDeCalce(c.a, c.p, c.f);
        EXPECT_DOUBLE_EQ(r.cak, c.cak) << c.a << " " << c.p << " " << c.f;
        EXPECT_DOUBLE_EQ(r.cpk, c.cpk) << c.a << " " << c.p << " " << c.f;
    }
}

// Cancels when the gauge reaches a step.
class CancelAt : public core::NullProgress {
  public:
    explicit CancelAt(int step) : step_(step) {}
    void setRecord(int done) override {
        NullProgress::setRecord(done);
        if (done == step_) {
            cancel();
        }
    }

  private:
    int step_;
};

class MatchingCalculation : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sDriver = u"SQLITE"_s;
        matching_test::insertaProyeccion(env);
    }

    MatchingRunInputs entradas(const QString& grupo = {}) const {
        MatchingRunInputs in;
        in.Reg_Parametros.sEmpresa = u"CORDILLERA"_s;
        in.Reg_Parametros.sCartera = u"VIDA01"_s;
        in.Reg_Parametros.dFecha_Cierre = kCierre;
        in.sMoneda = u"CLP"_s;
        in.sGrupo = grupo;
        return in;
    }
    MatchingKey clave(const QString& cartera = u"VIDA01"_s, const QString& grupo = {}) const {
        MatchingKey k;
        k.sEmpresa = u"CORDILLERA"_s;
        k.sCartera = cartera;
        k.dFecha_Cierre = kCierre;
        k.sMoneda = u"CLP"_s;
        k.sGrupo = grupo;
        return k;
    }
    MatchingRunOutcome calcula(const MatchingRunInputs& in) {
        core::NullProgress progress;
        return calculaIndicesDeCalce(in, progress);
    }
    double detalle(const char* cartera, const char* tramo, const char* instrumento) {
        return env.db()
            .scalar(u"SELECT ACTIVOS FROM YQ_FIN_IND_CALCE_DET WHERE CARTERA = :c AND CODIGO_TRAMO = :t"
                    " AND INSTRUMENTO_EQUIV = :i"_s,
                    {{u":c"_s, QString::fromLatin1(cartera)},
                     {u":t"_s, QString::fromLatin1(tramo)},
                     {u":i"_s, QString::fromLatin1(instrumento)}})
            .toDouble();
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

const double kEsperados[10] = {300, 10 * kUfEnClp, 0, 0, 0, 0, 0, 0, 800, 300};

TEST_F(MatchingCalculation, TranchesHoldTheEligibleFlowsConvertedIntoTheCurrency) {
    const MatchingRunOutcome r = calcula(entradas());
    ASSERT_EQ(r.fin, MatchingRunOutcome::Fin::Terminado);
    EXPECT_NEAR(r.fSumatoria, 300 + 10 * kUfEnClp + 800 + 300, 1e-6);

    const QList<MatchingRow> filas = filasDeCalce(clave());
    ASSERT_EQ(filas.size(), 10);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(filas[k].tramo, codigoTramo(k + 1));
        EXPECT_NEAR(filas[k].activos, kEsperados[k], 1e-6) << k + 1;
        EXPECT_TRUE(filas[k].conPasivos);
        EXPECT_EQ(filas[k].pasivos, 0);
        EXPECT_EQ(filas[k].cak, 0);
        EXPECT_EQ(filas[k].cpk, 0);
    }
    EXPECT_NEAR(detalle("VIDA01", "TRAMO01", "BCU"), 300, 1e-6);
    EXPECT_NEAR(detalle("VIDA01", "TRAMO02", "BTU"), 10 * kUfEnClp, 1e-6);
    EXPECT_NEAR(detalle("VIDA01", "TRAMO09", "BCU"), 800, 1e-6);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_FIN_IND_CALCE_DET WHERE CARTERA <> 'VIDA01'"_s).toInt(), 0);
}

TEST_F(MatchingCalculation, RecalculationKeepsTheLiabilitiesAndRecomputesTheIndices) {
    ASSERT_EQ(calcula(entradas()).fin, MatchingRunOutcome::Fin::Terminado);
    MatchingRow fila;
    fila.tramo = u"TRAMO01"_s;
    fila.activos = 300;
    fila.pasivos = 200;
    fila.pasivosFin = 50;
    ASSERT_TRUE(guardaTramo(clave(), fila));
    // Another group's liabilities are left alone by a calculation without a group.
    insertaPasivos(clave(u"VIDA01"_s, u"G1"_s), u"TRAMO01"_s, 1, 1, {});

    // A new flow of tranche 1 raises its assets to 400: 150 free after the financial liabilities,
    // less than the 200 of liabilities.
    matching_test::insertaFlujo(env, {"VIDA01", "2006", 1, "2024-12-02", "BCU", "CLP", 100, 100, "E"});
    ASSERT_EQ(calcula(entradas()).fin, MatchingRunOutcome::Fin::Terminado);

    const QList<MatchingRow> filas = filasDeCalce(clave());
    ASSERT_EQ(filas.size(), 10);
    EXPECT_DOUBLE_EQ(filas[0].activos, 400);
    EXPECT_DOUBLE_EQ(filas[0].pasivos, 200);
    EXPECT_DOUBLE_EQ(filas[0].pasivosFin, 50);
    EXPECT_DOUBLE_EQ(filas[0].cak, 200.0 / 400 * 100);
    EXPECT_DOUBLE_EQ(filas[0].cpk, 100);
    const QList<MatchingRow> otroGrupo = filasDeCalce(clave(u"VIDA01"_s, u"G1"_s));
    ASSERT_FALSE(otroGrupo.isEmpty());
    EXPECT_DOUBLE_EQ(otroGrupo[0].pasivos, 1);
}

TEST_F(MatchingCalculation, ConsolidatedRunWritesTheTranchesUnderConsolidaAndTheDetailPerPortfolio) {
    env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'VIDA01');"
             " INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'PATRIM01')"_s.arg(
                 session::RunId()));
    MatchingRunInputs in = entradas();
    in.Reg_Parametros.sCartera = u"CONSOLIDA"_s;
    in.Reg_Parametros.bCarteras = true;
    ASSERT_EQ(calcula(in).fin, MatchingRunOutcome::Fin::Terminado);

    const QList<MatchingRow> filas = filasDeCalce(clave(u"CONSOLIDA"_s));
    ASSERT_EQ(filas.size(), 10);
    EXPECT_NEAR(filas[0].activos, 300 + 7777, 1e-6);
    EXPECT_NEAR(detalle("PATRIM01", "TRAMO01", "BCU"), 7777, 1e-6);
    EXPECT_NEAR(detalle("VIDA01", "TRAMO01", "BCU"), 300, 1e-6);
    EXPECT_TRUE(filasDeCalce(clave()).isEmpty());
}

TEST_F(MatchingCalculation, FailureOrCancelHalfWayLeavesEveryTableAsBefore) {
    ASSERT_EQ(calcula(entradas()).fin, MatchingRunOutcome::Fin::Terminado);
    matching_test::insertaFlujo(env, {"VIDA01", "2006", 1, "2024-12-02", "BCU", "CLP", 100, 100, "E"});
    const QStringList tablas{u"YQ_FIN_IND_CALCE"_s, u"YQ_FIN_IND_CALCE_PASIVOS"_s, u"YQ_FIN_IND_CALCE_DET"_s};
    const test::TableSnapshot antes(env, tablas);

    const test::Fault fallas[] = {
        test::Fault::raise(u"YQ_FIN_IND_CALCE_PASIVOS"_s, 5),
        test::Fault::raise(u"YQ_FIN_IND_CALCE"_s, 3),
        test::Fault::raise(u"YQ_FIN_IND_CALCE_DET"_s, 2),
        test::Fault::raise(u"YQ_TEMP_TRAMOS_CALCE"_s, 2),
    };
    for (const test::Fault& f : fallas) {
        test::inject(env, f);
        const int cajas = test::databaseErrorBoxes(env);
        EXPECT_EQ(calcula(entradas()).fin, MatchingRunOutcome::Fin::Fallido) << f.name().toStdString();
        EXPECT_GT(test::databaseErrorBoxes(env), cajas) << f.name().toStdString();
        EXPECT_TRUE(test::TableSnapshot(env, tablas) == antes) << f.name().toStdString();
        env.exec(u"DROP TRIGGER FAULT_%1_INSERT"_s.arg(f.table));
    }
}

TEST_F(MatchingCalculation, CancelHalfWayKeepsTheEarlierResults) {
    ASSERT_EQ(calcula(entradas()).fin, MatchingRunOutcome::Fin::Terminado);
    matching_test::insertaFlujo(env, {"VIDA01", "2006", 1, "2024-12-02", "BCU", "CLP", 100, 100, "E"});
    const QStringList tablas{u"YQ_FIN_IND_CALCE"_s, u"YQ_FIN_IND_CALCE_PASIVOS"_s, u"YQ_FIN_IND_CALCE_DET"_s};
    const test::TableSnapshot antes(env, tablas);
    CancelAt progress(4);
    EXPECT_EQ(calculaIndicesDeCalce(entradas(), progress).fin, MatchingRunOutcome::Fin::Cancelado);
    EXPECT_TRUE(test::TableSnapshot(env, tablas) == antes);
}

}  // namespace
