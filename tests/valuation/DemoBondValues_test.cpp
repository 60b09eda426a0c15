// unity-build: separate (its file-local names repeat those of a file beside it)
// The demo bonds valued at a date through the single valuation entry, each value checked against
// the bond's remaining cash flows discounted in this file from the demo's own rows: the series
// descriptor, its development table, the rate definition of its par and present-value codes, the
// holiday calendar, the exchange value of the day and the currencies' rounding rules. Nothing here
// asks the engine's routines for an intermediate value.
//
// The demo formulas of the three series are PARFIJA / PTEFIJA, both on the future flows
// ("FLUFUT"): the par value is the flows discounted at the series' effective rate and the present
// value the flows discounted at the given rate, each flow over the days from the valuation date to
// its payment, at the rate definition "TIR" (365 days, compound, exact days). PTEFIJA rounds the
// unit values before converting them ("Aplica_Redondeo_UM").

#include <gtest/gtest.h>

#include <QDate>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "records/ValuationRecords.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/Outcome.h"
#include "DemoBondFlows.h"
#include "support/TestEnv.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;

// Friday 28 June 2024: a business day in Chile with exchange values and market rates in the demo.
const TDateTime kValuationDate = dmy(28, 6, 2024);
const QString kConversionCurrency = u"CLP"_s;

// The demo session that run.sh starts: company, geographic division and its country.
void startDemoSession(bool batch) {
    test::startDemoUserSession();
    if (batch) {
        DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
        DM_FuncionesMemory().Carga_Valores_Memoria_Libros_Contables(
            kValuationDate, kValuationDate, kValuationDate, true, false, false, QString(), QString());
    }
}

// ---- The independent computation ---------------------------------------------------------------

using namespace demo_bonds;

Bond readBond(core::Database& db, const QString& emisor, const QString& instrumento, const QString& serie) {
    return demo_bonds::readBond(db, emisor, instrumento, serie, kValuationDate);
}

struct Expected {
    double parBase = 0;  // per Base_Conversion of nominal, unrounded
    double parUM = 0;
    double presentUM = 0;
    double percentageOfPar = 0;
    double parMC = 0;
    double presentMC = 0;
    double fx = 0;
};

Expected expectedValues(core::Database& db, const Bond& b, double nominal, double rate, TDateTime date) {
    Expected e;
    e.parBase = discountedFlows(b, b.parRate, b.effectiveRate, date);
    const double presentBase = discountedFlows(b, b.presentRate, rate, date);
    const double parUM = nominal * e.parBase / b.baseConversion;
    const double presentUM = nominal * presentBase / b.baseConversion;
    // The percentage of par keeps 6 decimals of the quotient from 27/09/2021 on (4 before).
    const int decimals = date < dmy(27, 9, 2021) ? 4 : 6;
    e.percentageOfPar = roundHalfAwayFromZero(presentUM / parUM, decimals) * 100;
    e.parUM = roundAsCurrency(db, b.unit, date, parUM);
    e.presentUM = roundAsCurrency(db, b.unit, date, presentUM);
    e.fx = pesosPerUnit(db, b.unit, date);
    e.parMC = roundAsCurrency(db, kConversionCurrency, date, e.parUM * e.fx);
    e.presentMC = roundAsCurrency(db, kConversionCurrency, date, e.presentUM * e.fx);
    return e;
}

// ---- Positions and calls --------------------------------------------------------------------------

struct Position {
    QString empresa, folio, cartera;
    double item = 0;
    double nominal = 0;
    double purchaseRate = 0;
    TDateTime purchase = 0;
};

Position demoPurchase(core::Database& db, const QString& empresa, const QString& folio, int item) {
    core::Query q(db);
    q.prepare(
        u"SELECT d.Valor_Nominal, d.Tasa_Mercado, d.Cartera, o.Fecha_Operacion FROM YQ_TRA_OMD_DET_RF d"
        " JOIN YQ_TRA_OMD o ON o.Empresa = d.Empresa AND o.Transaccion = d.Transaccion AND"
        " o.Folio_Interno = d.Folio_Interno WHERE d.Empresa = :e AND d.Transaccion = 'CRF' AND"
        " d.Folio_Interno = :f AND d.Item_Omd = :i"_s);
    q.bindAll({{u":e"_s, empresa}, {u":f"_s, folio}, {u":i"_s, item}});
    q.exec();
    EXPECT_TRUE(q.next()) << "no demo purchase " << folio.toStdString();
    return {empresa,       folio,         q.asString(2), static_cast<double>(item),
            q.asDouble(0), q.asDouble(1), q.asDate(3)};
}

double demoMarketRate(core::Database& db, const QString& ticker, const QString& origin, TDateTime date) {
    core::Query q(db);
    q.prepare(
        u"SELECT Valor FROM YQ_FIN_TASA_MERCAD WHERE Codigo_Nemotecnico = :n AND Origen = :o AND Fecha = :d"_s);
    q.bind(u":n"_s, ticker);
    q.bind(u":o"_s, origin);
    q.bindDate(u":d"_s, date);
    q.exec();
    EXPECT_TRUE(q.next()) << "no market rate of " << ticker.toStdString();
    return q.asDouble(0);
}

// What a batch process fills for a fixed-income position of a series with descriptor.
TRegistro_Valoriza_In inputFor(const Bond& b, const Position& p) {
    TRegistro_Valoriza_In in = seriesInput(b, kValuationDate);
    in.sMoneda_Conversion = kConversionCurrency;
    in.dFechaCompra = p.purchase;
    in.dFechaPago = p.purchase;
    in.Nominales_Compra = p.nominal;
    in.Tasa_Compra = p.purchaseRate;
    in.Cartera = p.cartera;
    in.Empresa = p.empresa;
    in.Folio_Interno = p.folio;
    in.Item_OMD = p.item;
    return in;
}

using test::Outcome;

Outcome valueAt(TRegistro_Valoriza_In& in, TRegistro_Valoriza_Out& out, double nominal, double rate) {
    out.Nominales = nominal;
    out.TasaCalculo = rate;
    out.PorcentajePar = 0;
    Outcome o;
    Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
    return o;
}

std::string describe(const Expected& e) {
    std::ostringstream s;
    s.precision(15);
    s << "expected: par per base " << e.parBase << ", par UM " << e.parUM << ", present UM " << e.presentUM
      << ", % of par " << e.percentageOfPar << ", fx " << e.fx << ", par MC " << e.parMC << ", present MC "
      << e.presentMC;
    return s.str();
}

// Rounded amounts must agree exactly: the tolerance only absorbs the last bits of a double.
void expectAmount(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

void expectValues(const TRegistro_Valoriza_Out& out, const Expected& e) {
    SCOPED_TRACE(describe(e));
    expectAmount(out.Valor_Par_Base, e.parBase, "Valor_Par_Base");
    expectAmount(out.Valor_Par_UM, e.parUM, "Valor_Par_UM");
    expectAmount(out.Valor_Par_UM_Sin_Reajuste, e.parUM, "Valor_Par_UM_Sin_Reajuste");
    expectAmount(out.ValorInvertidoUM, e.presentUM, "ValorInvertidoUM");
    expectAmount(out.PorcentajePar, e.percentageOfPar, "PorcentajePar");
    expectAmount(out.Valor_Par_MC, e.parMC, "Valor_Par_MC");
    expectAmount(out.ValorInvertidoMC, e.presentMC, "ValorInvertidoMC");
    EXPECT_EQ(out.fValor_Final_UM, 0);
}

// ---- The three demo bonds at the market rate and at the purchase rate ---------------------------

struct BondCase {
    const char* name;
    QString emisor, instrumento, serie;
    // A demo purchase of the series (empty folio: the stated position below) and the origin of the
    // demo's market rate of the day (empty: the stated rate).
    QString empresa, folio;
    int item;
    QString marketOrigin;
    Position stated;
    double statedMarketRate;
};

const BondCase kBonds[] = {
    // Fixed-rate bullet bond in dollars, 4.375 %: bought at 4.90 % on 4 October 2023, quoted 5.12 %.
    {"BulletUSD",
     u"CMPC"_s,
     u"BE"_s,
     u"U"_s,
     {},
     {},
     0,
     {},
     {u"CORDILLERA"_s, u"9001"_s, u"VIDA01"_s, 1, 250000, 4.90, dmy(4, 10, 2023)},
     5.12},
    // Peso bond repaying 5 % of its capital with every coupon, 4.50 %: bought at 5.75 %, quoted 6.05 %.
    {"AmortisingCLP",
     u"BESTADO"_s,
     u"BB"_s,
     u"D"_s,
     {},
     {},
     0,
     {},
     {u"CORDILLERA"_s, u"9002"_s, u"VIDA01"_s, 1, 300000000, 5.75, dmy(1, 3, 2024)},
     6.05},
    // Central Bank bond in UF, 3 %: the demo's purchase 1001/1 and the exchange's rate of the day.
    {"UfIndexed", u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, u"CORDILLERA"_s, u"1001"_s, 1, u"BOLSA"_s, {}, 0},
};

class DemoBondValues : public ::testing::TestWithParam<std::tuple<BondCase, bool>> {};

TEST_P(DemoBondValues, AgreeWithTheirDiscountedFlows) {
    const auto& [bondCase, batch] = GetParam();
    test::TestEnv env(test::TestEnv::WithDemoData);
    startDemoSession(batch);
    const Bond bond = readBond(env.db(), bondCase.emisor, bondCase.instrumento, bondCase.serie);
    const Position position = bondCase.folio.isEmpty()
                                  ? bondCase.stated
                                  : demoPurchase(env.db(), bondCase.empresa, bondCase.folio, bondCase.item);
    const double marketRate =
        bondCase.marketOrigin.isEmpty()
            ? bondCase.statedMarketRate
            : demoMarketRate(env.db(), bond.ticker, bondCase.marketOrigin, kValuationDate);

    TRegistro_Valoriza_In in = inputFor(bond, position);
    TRegistro_Valoriza_Out out;
    {
        SCOPED_TRACE("market rate");
        const Outcome o = valueAt(in, out, position.nominal, marketRate);
        ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
        expectValues(out, expectedValues(env.db(), bond, position.nominal, marketRate, kValuationDate));
        EXPECT_EQ(in.dFechaVencimiento, bond.coupons.back().paid) << "maturity of the last coupon";
        EXPECT_EQ(in.Descriptor_Cargado, u"SI"_s);
        EXPECT_EQ(in.Tabla_Desarr_Cargada, u"SI"_s);
    }
    {
        // The same position at its purchase rate, the output record kept as a batch process keeps it.
        SCOPED_TRACE("purchase rate");
        const Outcome o = valueAt(in, out, position.nominal, position.purchaseRate);
        ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
        expectValues(out,
                     expectedValues(env.db(), bond, position.nominal, position.purchaseRate, kValuationDate));
    }
    for (const core::UiMessage& m : env.ui().messages()) {
        ADD_FAILURE() << "message shown: " << m.title.toStdString() << " / " << m.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(DemoBonds, DemoBondValues,
                         ::testing::Combine(::testing::ValuesIn(kBonds), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<DemoBondValues::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Batch" : "_Database");
                         });

// ---- The margin formula ---------------------------------------------------------------------------

// BancoEstado D with the demo's margin formula PTEMARG: the effective issue rate 4.50 % plus 0.75,
// fixed at the month's last business day, is every coupon's discount rate, so the present value is
// the flows discounted at 5.25 % whatever rate the caller gives.
TEST(DemoMarginFormula, DiscountsEveryCouponAtTheEffectiveRatePlusTheMargin) {
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "batch" : "database");
        test::TestEnv env(test::TestEnv::WithDemoData);
        startDemoSession(batch);
        const Bond bond = readBond(env.db(), u"BESTADO"_s, u"BB"_s, u"D"_s);
        const Position position{u"CORDILLERA"_s, u"9002"_s, u"VIDA01"_s, 1, 300000000, 5.75, dmy(1, 3, 2024)};
        TRegistro_Valoriza_In in = inputFor(bond, position);
        in.Forzar_Uso_Formula_PTE = u"SI"_s;
        in.Formula_PTE = u"PTEMARG"_s;
        TRegistro_Valoriza_Out out;
        const Outcome o = valueAt(in, out, position.nominal, 6.05);
        ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
        const int coupons = static_cast<int>(bond.coupons.size());
        for (int k = 1; k <= coupons; ++k) {
            EXPECT_DOUBLE_EQ(out.Array_Mem_Desarr[static_cast<std::size_t>(k)].Tasa_de_Descuento, 5.25)
                << "coupon " << k;
        }
        expectValues(out, expectedValues(env.db(), bond, position.nominal, 4.50 + 0.75, kValuationDate));
    }
}

// ---- Reuse of the loaded descriptor and coupon table --------------------------------------------

// A second position of the series valued with the output record of the first loads nothing: the
// series' descriptor, development table and ticker leave the database between the two calls, so
// any reload would fail (the last call shows it does) or value another table.
TEST(DemoBondReuse, SecondPositionOfTheSeriesLoadsNothing) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    startDemoSession(false);
    const Bond bond = readBond(env.db(), u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s);
    const Position first = demoPurchase(env.db(), u"CORDILLERA"_s, u"1001"_s, 1);
    const Position second = demoPurchase(env.db(), u"CORDGEN"_s, u"2001"_s, 1);
    const double marketRate = demoMarketRate(env.db(), bond.ticker, u"BOLSA"_s, kValuationDate);
    ASSERT_NE(first.nominal, second.nominal);

    TRegistro_Valoriza_In in = inputFor(bond, first);
    TRegistro_Valoriza_Out out;
    Outcome o = valueAt(in, out, first.nominal, marketRate);
    ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
    ASSERT_EQ(in.Descriptor_Cargado, u"SI"_s);
    ASSERT_EQ(in.Tabla_Desarr_Cargada, u"SI"_s);

    env.exec(
        u"DELETE FROM YQ_FIN_DESCRIPTOR WHERE Codigo_Emisor = 'BCENTRAL' AND Serie = 'BCU0300130';"
        "DELETE FROM YQ_FIN_DESARR WHERE Codigo_Emisor = 'BCENTRAL' AND Serie = 'BCU0300130';"
        "DELETE FROM YQ_FIN_NEM_RFIJA WHERE Codigo_Nemotecnico = 'BCU0300130'"_s);

    TRegistro_Valoriza_In next = inputFor(bond, second);
    next.Descriptor_Cargado = in.Descriptor_Cargado;
    next.Tabla_Desarr_Cargada = in.Tabla_Desarr_Cargada;
    o = valueAt(next, out, second.nominal, second.purchaseRate);
    ASSERT_TRUE(o.ok) << "the second position reloaded: " << o.title.toStdString() << ": "
                      << o.message.toStdString();
    expectValues(out, expectedValues(env.db(), bond, second.nominal, second.purchaseRate, kValuationDate));

    TRegistro_Valoriza_In fresh = inputFor(bond, second);
    TRegistro_Valoriza_Out freshOut;
    o = valueAt(fresh, freshOut, second.nominal, second.purchaseRate);
    EXPECT_FALSE(o.ok) << "a load after the delete still found the series";
}

}  // namespace
