// Amortisation of a period on the demo's amortising peso bond (BancoEstado D, 5 % of the capital per
// coupon, every six months from March 2022). Expected totals are counted here from the demo's own
// coupon dates; in pesos the MC figures equal the UM ones and nothing is readjusted.

#include <gtest/gtest.h>

#include <vector>

#include "DemoBondFlows.h"
#include "LoadedSeries.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/engine/PeriodAmortisation.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

constexpr double kAmortizacion = 50000;  // per base, every coupon
constexpr double kBase = 1000000;
constexpr double kComprado = 300000000;
constexpr double kVigente = 200000000;
constexpr double kVendido = 100000000;
const TDateTime kVenta = dmy(15, 6, 2023);
constexpr double kProporcion = 0.9;

struct Totals {
    double amortUM = -1, amortMC = -1, reajIndAmort = -1, reajNoIndAmort = -1;
    double pagadoUM = -1, pagadoMC = -1, reajIndPagado = -1, reajNoIndPagado = -1;
    double capUM = -1, capMC = -1, reajIndCap = -1, reajNoIndCap = -1;
    double difAmort = -1, difPagado = -1, difCap = -1;
    double costoUM = -1, costoMC = -1, reajIndCosto = -1, reajNoIndCosto = -1, difCosto = -1;
    test::Outcome o;
};

class PeriodAmortisation : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        bond = demo_bonds::readBond(env.db(), u"BESTADO"_s, u"BB"_s, u"D"_s, dmy(28, 6, 2024));
        loaded = demo_bonds::loadSeries(bond, dmy(28, 6, 2024));
        // The purchase of the holding and a third of it sold on 15 June 2023.
        env.exec(
            u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion)"
            " VALUES ('CORDILLERA', 'CRF', '9001', '2021-09-01');"
            "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion)"
            " VALUES ('CORDILLERA', 'VRF', '9002', '2023-06-15');"
            "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Valor_Nominal,"
            " Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel)"
            " VALUES ('CORDILLERA', 'VRF', '9002', 1, 100000000, 'CORDILLERA', 'CRF', '9001', 1)"_s);
    }

    Totals run(TDateTime desde, TDateTime hasta, TDateTime compra, const QString& tipo = u"S"_s) {
        Totals t;
        Rutinas_Informes::Amortizacion_Periodo(
            u"BB"_s, tipo, u"CUI01"_s, loaded.RegDes, desde, hasta, compra, bond.issue, kComprado, kVigente,
            u"CLP"_s, u"CLP"_s, u"CORDILLERA"_s, u"CRF"_s, u"9001"_s, 1, loaded.table, t.amortUM, t.amortMC,
            t.reajIndAmort, t.reajNoIndAmort, t.pagadoUM, t.pagadoMC, t.reajIndPagado, t.reajNoIndPagado, t.capUM,
            t.capMC, t.reajIndCap, t.reajNoIndCap, t.difAmort, t.difPagado, t.difCap, kProporcion, t.costoUM,
            t.costoMC, t.reajIndCosto, t.reajNoIndCosto, t.difCosto, t.o.title, t.o.message, t.o.ok);
        return t;
    }

    // Coupon numbers (1-based) maturing after the later of desde and compra, up to hasta.
    std::vector<int> couponsIn(TDateTime desde, TDateTime hasta, TDateTime compra) const {
        const TDateTime start = std::max(desde, compra);
        std::vector<int> out;
        for (std::size_t k = 0; k < bond.coupons.size(); ++k) {
            if (bond.coupons[k].paid > start && bond.coupons[k].paid <= hasta) {
                out.push_back(static_cast<int>(k) + 1);
            }
        }
        return out;
    }
    double heldAt(int coupon) const { return bond.coupons[coupon - 1].paid >= kVenta ? kComprado - kVendido : kComprado; }

    test::TestEnv env{test::TestEnv::WithDemoData};
    demo_bonds::Bond bond;
    demo_bonds::LoadedSeries loaded;
};

void expectPesos(const Totals& t) {
    EXPECT_DOUBLE_EQ(t.amortMC, t.amortUM);
    EXPECT_DOUBLE_EQ(t.pagadoMC, t.pagadoUM);
    EXPECT_DOUBLE_EQ(t.capMC, t.capUM);
    EXPECT_DOUBLE_EQ(t.costoMC, t.costoUM);
    for (double readjustment : {t.reajIndAmort, t.reajNoIndAmort, t.reajIndPagado, t.reajNoIndPagado, t.reajIndCap,
                                t.reajNoIndCap, t.difAmort, t.difPagado, t.difCap, t.reajIndCosto,
                                t.reajNoIndCosto, t.difCosto}) {
        EXPECT_EQ(readjustment, 0);
    }
}

TEST_F(PeriodAmortisation, PrincipalRepaidWithinThePeriod) {
    const TDateTime issue = bond.issue;
    const TDateTime march23 = bond.coupons[2].paid;
    const TDateTime march24 = bond.coupons[4].paid;
    struct Case {
        const char* what;
        TDateTime desde, hasta, compra;
        std::size_t coupons;
    } cases[] = {
        {"three coupons, the last on the period's end", dmy(1, 1, 2023), march24, issue, 3},
        {"a coupon on the period's start is out", march23, march24, issue, 2},
        {"a purchase after the start moves it", dmy(1, 1, 2023), march24, march23 + 1, 2},
        {"nothing matures", march24, dmy(30, 6, 2024), issue, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> coupons = couponsIn(c.desde, c.hasta, c.compra);
        ASSERT_EQ(coupons.size(), c.coupons);
        double amort = 0;
        double pagado = 0;
        for (int k : coupons) {
            amort += kAmortizacion * kVigente / kBase;
            pagado += kAmortizacion * heldAt(k) / kBase;
        }
        const Totals t = run(c.desde, c.hasta, c.compra);
        ASSERT_TRUE(t.o.ok) << t.o.title.toStdString() << ": " << t.o.message.toStdString();
        EXPECT_DOUBLE_EQ(t.amortUM, amort);
        EXPECT_DOUBLE_EQ(t.pagadoUM, pagado);
        EXPECT_EQ(t.capUM, 0);
        EXPECT_DOUBLE_EQ(t.costoUM, amort * kProporcion);
        expectPesos(t);
    }
}

TEST_F(PeriodAmortisation, CapitalisedInterestCountsEvenWithoutPrincipal) {
    TRegArrayMemDesarr& march24 = loaded.table[5];
    march24.Amortizacion_Original = 0;
    march24.Capitalizado_Cupon = 2000;
    const Totals t = run(dmy(1, 1, 2023), march24.Fecha_Vcto, bond.issue);
    ASSERT_TRUE(t.o.ok) << t.o.message.toStdString();
    EXPECT_DOUBLE_EQ(t.amortUM, 2 * kAmortizacion * kVigente / kBase);
    EXPECT_DOUBLE_EQ(t.capUM, 2000 * kVigente / kBase);
    expectPesos(t);
}

TEST_F(PeriodAmortisation, AmortisedCostCouponByCoupon) {
    auto& global = DM_Global_Var();
    global.SAmortizacion_Actual_Cost_base = u"Amortizacion_Capital_TIR_Capital"_s;
    global.Array_Mem_Amortizacion_Actual_Cost.assign(21, {});
    for (int i = 1; i <= 20; ++i) {
        global.Array_Mem_Amortizacion_Actual_Cost[i] = {static_cast<double>(i), 40000.0 + i};
    }
    const TDateTime desde = dmy(1, 1, 2023);
    const TDateTime hasta = bond.coupons[4].paid;
    double costo = 0;
    double amort = 0;
    for (int k : couponsIn(desde, hasta, bond.issue)) {
        costo += (40000.0 + k) * kVigente / kBase;
        amort += kAmortizacion * kVigente / kBase;
    }
    const Totals series = run(desde, hasta, bond.issue);
    ASSERT_TRUE(series.o.ok) << series.o.message.toStdString();
    EXPECT_DOUBLE_EQ(series.costoUM, costo);
    expectPesos(series);

    // Any other kind keeps the proportion of the amortisation.
    const Totals other = run(desde, hasta, bond.issue, u"U"_s);
    ASSERT_TRUE(other.o.ok);
    EXPECT_DOUBLE_EQ(other.costoUM, amort * kProporcion);

    // Values that stop short of the period's coupons are refused, not read past their end.
    global.Array_Mem_Amortizacion_Actual_Cost.resize(4);
    const Totals shortValues = run(desde, hasta, bond.issue);
    EXPECT_FALSE(shortValues.o.ok);
    EXPECT_EQ(shortValues.o.title, u"Amortización del período"_s);
    EXPECT_GT(shortValues.amortUM, 0);  // what was added before stays
}

TEST_F(PeriodAmortisation, ZeroConversionBaseComputesNothing) {
    loaded.RegDes.BASE_CONVERSION = 0;
    const Totals t = run(dmy(1, 1, 2023), dmy(30, 6, 2024), bond.issue);
    EXPECT_FALSE(t.o.ok);
    EXPECT_EQ(t.o.title, u"Amortización del período"_s);
    EXPECT_EQ(t.o.message, u"Base Conversión de instrumento no puede ser igual a cero\nBESTADO/BB/D"_s);
    EXPECT_EQ(t.amortUM, 0);
    EXPECT_EQ(t.costoUM, 0);
}

}  // namespace
