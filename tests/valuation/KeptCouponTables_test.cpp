// Series of 60, 54, 20 and 1 coupons valued through kept output records, one per series, as a batch
// valuation keeps them: each table is walked to its own last coupon whichever table was loaded
// last, so every value equals the same position valued alone in a fresh record.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/SyntheticSeries.h"
#include "support/TestEnv.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;
using test::Outcome;

// All four mature on 4 January 2030, so every one is alive on each date below; the 60-coupon
// series passes its 54th coupon on 4 January 2027 and its 20th on 4 January 2010.
const test::SyntheticSeries kSeries[] = {
    {u"SYN60"_s, 60, dmy(4, 1, 2000)},
    {u"SYN54"_s, 54, dmy(4, 1, 2003)},
    {u"SYN20"_s, 20, dmy(4, 1, 2020)},
    {u"SYN01"_s, 1, dmy(4, 1, 2025), 60},
};

struct Value {
    Outcome outcome;
    double par = 0, present = 0, percentOfPar = 0;
};

// The engine hands the load flags back in the input record.
Value valueInto(TRegistro_Valoriza_In& in, TRegistro_Valoriza_Out& out) {
    // In the series' own currency: the demo's exchange rates cover only a few weeks.
    in.sMoneda_Conversion = u"USD"_s;
    Value v;
    out.Nominales = 1000;
    out.TasaCalculo = 5.5;
    out.PorcentajePar = 0;
    Valoriza_General::Valoriza_Registro(in, out, v.outcome.title, v.outcome.message, v.outcome.ok);
    v.par = out.Valor_Par_MC;
    v.present = out.ValorInvertidoMC;
    v.percentOfPar = out.PorcentajePar;
    return v;
}

class KeptCouponTables : public ::testing::Test {
  protected:
    test::TestEnv env{test::TestEnv::WithDemoData};

    void SetUp() override {
        for (const auto& s : kSeries) {
            test::addSyntheticSeries(env.db(), s);
        }
    }
};

TEST_F(KeptCouponTables, EveryTableIsWalkedToItsOwnLastCoupon) {
    // Before and after the 54th coupon of the longest series, and on the 20-coupon one's.
    const TDateTime dates[] = {dmy(28, 6, 2024), dmy(28, 6, 2027), dmy(4, 7, 2029), dmy(20, 12, 2029)};

    std::map<std::pair<int, TDateTime>, Value> alone;
    for (int s = 0; s < 4; ++s) {
        for (const TDateTime d : dates) {
            TRegistro_Valoriza_In in = test::syntheticPosition(kSeries[s], d);
            TRegistro_Valoriza_Out fresh;
            const Value v = valueInto(in, fresh);
            ASSERT_TRUE(v.outcome.ok) << kSeries[s].name.toStdString() << ": " << v.outcome.message.toStdString();
            ASSERT_GT(v.par, 0);
            alone[{s, d}] = v;
        }
    }

    struct Order {
        const char* name;
        std::vector<int> series;  // indices into kSeries, valued round robin in this order
    };
    const Order orders[] = {
        {"longest first", {0, 1, 2, 3}},
        {"shortest first", {3, 2, 1, 0}},
        {"long after short", {1, 0, 2, 0, 3, 0}},
        {"short between longs", {0, 3, 1, 2, 1, 0}},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        // One kept record per series and the load flags the engine handed back for it.
        TRegistro_Valoriza_Out kept[4];
        QString descriptorLoaded[4], tableLoaded[4];
        for (const TDateTime d : dates) {
            for (int round = 0; round < 2; ++round) {
                for (const int s : order.series) {
                    TRegistro_Valoriza_In in = test::syntheticPosition(kSeries[s], d);
                    in.Descriptor_Cargado = descriptorLoaded[s];
                    in.Tabla_Desarr_Cargada = tableLoaded[s];
                    const Value v = valueInto(in, kept[s]);
                    descriptorLoaded[s] = in.Descriptor_Cargado;
                    tableLoaded[s] = in.Tabla_Desarr_Cargada;

                    const Value& expected = alone[{s, d}];
                    const std::string what = kSeries[s].name.toStdString() + " on " +
                                             core::DateToStr(d).toStdString();
                    ASSERT_TRUE(v.outcome.ok) << what << ": " << v.outcome.message.toStdString();
                    EXPECT_EQ(v.par, expected.par) << what;
                    EXPECT_EQ(v.present, expected.present) << what;
                    EXPECT_EQ(v.percentOfPar, expected.percentOfPar) << what;
                }
            }
        }
    }
}

}  // namespace
