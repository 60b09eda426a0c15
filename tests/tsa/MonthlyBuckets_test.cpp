// Monthly buckets of a run: the expected figures are computed here from the seeded flows with the
// compound 5 % factor (1.05)^(days / 365) of the reinvestment base rate.

#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>

#include "core/db/Query.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"
#include "tsa/engine/MonthlyBuckets.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

TEST(BucketDate, IsTheMonthEndNMonthsAfterTheProcessMonth) {
    test::TestEnv env;
    test::startDemoUserSession();
    struct Caso {
        TDateTime proceso;
        int tramo;
        TDateTime fecha;
    };
    for (const Caso& c :
         {Caso{dmy(31, 12, 2023), 1, dmy(31, 1, 2024)}, Caso{dmy(31, 12, 2023), 0, dmy(31, 12, 2023)},
          Caso{dmy(1, 3, 2024), 11, dmy(28, 2, 2025)}, Caso{dmy(31, 3, 2024), 11, dmy(28, 2, 2025)},
          Caso{dmy(30, 6, 2024), 18, dmy(31, 12, 2025)}, Caso{dmy(30, 6, 2024), 1500, dmy(30, 6, 2149)}}) {
        TDateTime fecha = 0;
        tsa::ObtieneFechaPorTramo(c.proceso, c.tramo, fecha);
        EXPECT_EQ(fecha, c.fecha) << c.tramo;
    }
}

class Buckets : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sLlamado_Desde = u"TSA"_s;
        ventana = new TFrmMensajesProcesos;
        Mensajes_Procesos::FrmMensajesProcesos = ventana;
    }
    void TearDown() override {
        delete ventana;
        DM_Variables_Menu().sLlamado_Desde.clear();
    }
    void flujo(int tramo, const char* origen, double ajustado, double prepago = 0) {
        core::Query q(env.db());
        q.prepare(
            u"INSERT INTO YQ_SUP_TSA_FLUJOS_DET_NEW (EMPRESA, CARTERA, FECHA_PROCESO, TRAMO, ORIGEN,"
            " FLUJO_AJUSTADO, MONTO_PREPAGO) VALUES ('CORDILLERA', 'CUI', '2024-06-30', :t, :o, :f, :p)"_s);
        q.bindAll({{u":t"_s, tramo},
                   {u":o"_s, QString::fromLatin1(origen)},
                   {u":f"_s, ajustado},
                   {u":p"_s, prepago}});
        q.exec();
    }
    static double factor(double dias) { return std::pow(1.05, dias / 365); }

    test::TestEnv env;
    TFrmMensajesProcesos* ventana = nullptr;
    tsa::TTasa_Reinversion_Anos sinTabla;
};

TEST_F(Buckets, SumTheFlowsAndComputeAvailabilitySufficiencyAndRateOfReturn) {
    flujo(0, "FLUJOS_RF", 999);     // the process month: never in the figures
    flujo(1, "FLUJOS_RF", 60, 40);  // prepayments count as assets
    flujo(2, "FLUJOS_RF", 200);
    flujo(2, "PASIVOS", 50);
    flujo(3, "PASIVOS", 260);    // a bucket of liabilities only
    flujo(5, "FLUJOS_RF", 390);  // after the empty bucket 4
    flujo(5, "OTROS_ACT", 10);
    flujo(5, "PASIVOS", 400);
    flujo(1600, "PASIVOS", 7);  // beyond the horizon: listed, not summed
    env.exec(u"INSERT INTO YQ_SUP_TSA_FLUJOS_RES (FECHA_PROCESO, TRAMO) VALUES ('2024-06-30', 9)"_s);

    tsa::TArray_Resumen a;
    tsa::Tramifica_Flujos(dmy(30, 6, 2024), u"PROCESO TSA"_s, a, 5, u"TIR"_s, u"P"_s, false, false,
                          tsa::BaseTasaTramos{}, sinTabla, {u"PROCESO TSA"_s, 0});

    // Days from 30/06/2024 to the ends of July, August, September and November.
    const double d1 = 31, d2 = 62, d3 = 92, d5 = 153;
    const double suficiencia = 100 / factor(d1) + 150 / factor(d2) - 260 / factor(d3) + 0 / factor(d5);
    const double disp2 = factor(d2 - d1) * 100 + 200;
    const double disp3 = factor(d3 - d2) * (disp2 - 50);
    struct Fila {
        int tramo;
        double activo, pasivo, disponibles;
    };
    const Fila esperado[] = {{1, 100, 0, 100}, {2, 200, 50, disp2}, {3, 0, 260, disp3}, {5, 400, 400, 400}};
    core::Query q(env.db());
    q.exec(
        u"SELECT TRAMO, ACTIVO, PASIVO, DIFERENCIA, FLUJOS_DISPONIBLES, ACUMULADO, TASA_REINVERSION, INTERES,"
        " Suficiencia, tir FROM YQ_SUP_TSA_FLUJOS_RES ORDER BY TRAMO"_s);
    for (const Fila& e : esperado) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asInt(0), e.tramo);
        EXPECT_NEAR(q.asDouble(1), e.activo, 1e-9) << e.tramo;
        EXPECT_NEAR(q.asDouble(2), e.pasivo, 1e-9) << e.tramo;
        EXPECT_NEAR(q.asDouble(3), e.activo - e.pasivo, 1e-9) << e.tramo;
        EXPECT_NEAR(q.asDouble(4), e.disponibles, 1e-9) << e.tramo;
        EXPECT_NEAR(q.asDouble(5), e.disponibles - e.pasivo, 1e-9) << e.tramo;
        EXPECT_DOUBLE_EQ(q.asDouble(6), 5);
        if (e.tramo == 1) {
            EXPECT_NEAR(q.asDouble(7), factor(d1), 1e-12);
            EXPECT_NEAR(q.asDouble(8), suficiencia, 1e-9);
            // The rate of return makes the discounted differences vanish.
            const double tir = q.asDouble(9);
            EXPECT_GT(tir, 0);
            EXPECT_LT(tir, 50);
            auto f = [&](double d) { return std::pow(1 + tir / 100, d / 365); };
            EXPECT_NEAR(100 / f(d1) + 150 / f(d2) - 260 / f(d3), 0, 1e-8);
        } else {
            EXPECT_EQ(q.asDouble(8), 0);
            EXPECT_EQ(q.asDouble(9), 0);
        }
    }
    EXPECT_FALSE(q.next());  // the earlier row of the date is gone, bucket 0 is never written
    EXPECT_EQ(a[0].activo, 999);
    ASSERT_EQ(ventana->T_Errores.rowCount(), 1);
}

TEST_F(Buckets, TheRateOfReturnIsFoundWhenTheDiscountedDifferencesFallAsTheRateRises) {
    // A liability now and a larger asset a year later: the sum falls as the rate rises, and the
    // 365 days between the ends of July 2024 and July 2025 make 110 / 100 a rate of exactly 10 %.
    flujo(1, "PASIVOS", 100);
    flujo(13, "FLUJOS_RF", 110);
    tsa::TArray_Resumen a;
    tsa::Tramifica_Flujos(dmy(30, 6, 2024), u"PROCESO TSA"_s, a, 5, u"TIR"_s, u"P"_s, false, false,
                          tsa::BaseTasaTramos{}, sinTabla, {u"PROCESO TSA"_s, 0});
    EXPECT_NEAR(a[1].Tir, 10, 1e-6);
}

TEST_F(Buckets, TwoRootsWithinOneSampleStepAreFoundAndTheHigherTaken) {
    // Flows 1, 2 and 3 years out (365, 730 and 1,095 days from 30/06/2024): 1,000,000 in,
    // 2,057,000 out, 1,057,806 in. With y = 1 + r / 100 the discounted sum is
    // (1,000,000 y^2 - 2,057,000 y + 1,057,806) / y^3 = 1,000,000 (y - 1.026) (y - 1.031) / y^3:
    // zero at 2.6 % and 3.1 %, positive everywhere else, so no two samples a point apart differ
    // in sign.
    flujo(12, "FLUJOS_RF", 1000000);
    flujo(24, "PASIVOS", 2057000);
    flujo(36, "FLUJOS_RF", 1057806);
    tsa::TArray_Resumen a;
    tsa::Tramifica_Flujos(dmy(30, 6, 2024), u"PROCESO TSA"_s, a, 5, u"TIR"_s, u"P"_s, false, false,
                          tsa::BaseTasaTramos{}, sinTabla, {u"PROCESO TSA"_s, 0});
    EXPECT_EQ(a[12].dias, 365);
    EXPECT_EQ(a[36].dias, 1095);
    EXPECT_NEAR(a[1].Tir, 3.1, 1e-6);
}

TEST_F(Buckets, WithoutExternalFlowsTheRunIsListedAndAssetsStillBucketed) {
    flujo(2, "FLUJOS_RF", 100);
    tsa::TArray_Resumen a;
    tsa::Tramifica_Flujos(dmy(30, 6, 2024), u"PROCESO TSA"_s, a, 5, u"TIR"_s, u"P"_s, false, false,
                          tsa::BaseTasaTramos{}, sinTabla, {u"PROCESO TSA"_s, 0});
    ventana->T_Errores.first();
    EXPECT_EQ(ventana->T_Errores.asString(u"REGISTRO"_s),
              u"No Existen Datos para la Tramificacion de flujos (pasivo)"_s);
    // The first non-empty bucket holds its own assets; a single sign never crosses zero, so the
    // search ends near its lower bound.
    EXPECT_EQ(a[2].FlujosDisponibles, 100);
    EXPECT_NEAR(a[1].Suficiencia, 100 / factor(62), 1e-9);
    EXPECT_NEAR(a[1].Tir, -99, 1e-6);
    // Bucket 1 has no flows but carries the run's figures.
    core::Query q(env.db());
    q.exec(u"SELECT TRAMO, ACTIVO, Suficiencia FROM YQ_SUP_TSA_FLUJOS_RES ORDER BY TRAMO"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 1);
    EXPECT_EQ(q.asDouble(1), 0);
    EXPECT_NEAR(q.asDouble(2), 100 / factor(62), 1e-9);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 2);
    EXPECT_FALSE(q.next());
}

TEST_F(Buckets, ReinvestmentRateByYearsReplacesTheDefaultInRegulatoryContexts) {
    tsa::TTasa_Reinversion_Anos tabla;
    tabla.cargada = true;
    tabla.filas = {{0, 1, 2}, {1, 3, 4}};
    struct Caso {
        const char* contexto;
        bool adicional;
        double tasa13;  // the rate of bucket 13 (1.08 years)
    };
    for (const Caso& c : {Caso{"NCG188", false, 4}, Caso{"TSA", false, 5}, Caso{"TSA", true, 4}}) {
        DM_Variables_Menu().sLlamado_Desde = QString::fromLatin1(c.contexto);
        tsa::TArray_Resumen a(tsa::kTramos);
        a[1].tramo = 1;
        a[1].activo = 10;
        a[13].tramo = 13;
        a[13].activo = 10;
        tsa::Tramificacion(dmy(30, 6, 2024), tsa::BaseTasaTramos{}, tabla)
            .Tasa_Reinversion(5, c.adicional, a);
        EXPECT_EQ(a[1].Tasa_Reinversion, c.tasa13 == 5 ? 5 : 2) << c.contexto;
        EXPECT_EQ(a[13].Tasa_Reinversion, c.tasa13) << c.contexto;
    }
    // Brackets exclude their lower bound: no rate at 0 years, the first at exactly 1 year.
    double tasa = 9;
    bool existe = true;
    tsa::Busca_Tasa_Reinversion_Anos(tabla, 0, tasa, existe);
    EXPECT_FALSE(existe);
    EXPECT_EQ(tasa, 0);
    tsa::Busca_Tasa_Reinversion_Anos(tabla, 1.0, tasa, existe);
    EXPECT_EQ(tasa, 2);
}

TEST_F(Buckets, PresentValueAndDurationOfAFilledArray) {
    tsa::TArray_Resumen a(tsa::kTramos);
    const tsa::Tramificacion t(dmy(30, 6, 2024), tsa::BaseTasaTramos{}, sinTabla);
    double v = -1;
    double duracion = -1;
    t.Calcula_Tasa_reinversion(a, 5, v);
    t.Calcula_Duration_Tsa(a, 5, duracion);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(duracion, 0);
    a[12].tramo = 12;  // 30/06/2025: 365 days, one year
    a[12].activo = 105;
    a[12].diferencia = 105;
    t.Calcula_Tasa_reinversion(a, 5, v);
    t.Calcula_Duration_Tsa(a, 5, duracion);
    EXPECT_NEAR(v, 100, 1e-9);
    EXPECT_NEAR(duracion, 1, 1e-12);
}

}  // namespace
