// Duration, modified duration and convexity. A bond with coupons is checked against the closed form
// written here from the demo series' own flows: t = days / day base of its present-value rate,
// DF = (1 + r)^-t, D = sum(t CF DF) / sum(CF DF), modified D / (1 + r), convexity
// sum(t (t + 1) CF DF) / sum(CF DF) / (1 + r)^2. A position without coupons has its term as duration.

#include <gtest/gtest.h>

#include <cmath>

#include "DemoBondFlows.h"
#include "LoadedSeries.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/engine/Duration.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using demo_bonds::Bond;
using test::dmy;
using test::Outcome;

struct Figures {
    double duration = -1;  // -1: not written
    double modified = -1;
    double convexity = -1;
    Outcome o;
};

Figures closedForm(const Bond& b, TDateTime date, double rate) {
    const double base = b.presentRate.dayBase;
    double pv = 0;
    double d = 0;
    double c = 0;
    for (const demo_bonds::Coupon& k : b.coupons) {
        if (k.paid < date) {
            continue;
        }
        const double t = (k.paid - date) / base;
        const double discounted = k.flow * std::pow(1 + rate / 100, -t);
        pv += discounted;
        d += t * discounted;
        c += t * (t + 1) * discounted;
    }
    Figures f;
    f.duration = d / pv;
    f.modified = f.duration / (1 + rate / 100);
    f.convexity = c / pv / std::pow(1 + rate / 100, 2);
    return f;
}

TRegistro_Valoriza_In notLoaded(const QString& unit, double purchaseRate = 0) {
    TRegistro_Valoriza_In in;
    in.Descriptor_Cargado = u"NO"_s;
    in.Tabla_Desarr_Cargada = u"NO"_s;
    in.sUnidadMonetaria = unit;
    in.sTipoNominales = u"F"_s;
    in.Tasa_Compra = purchaseRate;
    return in;
}

class Duration : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        // A deposit without descriptor on the demo's TIR rate (365 days, compound); the demo's own
        // deposits (DPF) have a fixed duration.
        env.exec(
            u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)"
            " VALUES ('DPZ', 'TIR', 'TIR', 'N')"_s);
    }

    Figures current(const QString& kind, const QString& emisor, const QString& instrumento, const QString& serie,
                    const QString& ticker, TDateTime issue, TDateTime maturity, TDateTime date, double rate,
                    TRegistro_Valoriza_In in) {
        Figures f;
        TRegistro_Valoriza_Out out;
        Funciones_Valorizacion::Calculo_Duration(emisor, instrumento, serie, ticker, kind, issue, maturity, date,
                                                 1000, rate, 4.5, in.sUnidadMonetaria, in, out, f.duration,
                                                 f.modified, f.convexity, f.o.title, f.o.message, f.o.ok);
        return f;
    }
    Figures series(const Bond& b, TDateTime date, double rate) {
        return current(u"S"_s, b.emisor, b.instrumento, b.serie, b.ticker, b.issue, b.coupons.back().paid, date,
                       rate, notLoaded(b.unit));
    }
    Figures dated(const Bond& b, TDateTime date, double rate, const TRegistro_Valoriza_In& in,
                  const demo_bonds::LoadedSeries& s) {
        Figures f;
        Funciones_Valorizacion::Calculo_Duration_Vig(b.emisor, b.instrumento, b.serie, b.ticker, u"S"_s, b.issue,
                                                     b.coupons.back().paid, date, 1000, rate, b.issueRate, b.unit,
                                                     in, s.table, s.RegDes, f.duration, f.modified, f.convexity,
                                                     f.o.title, f.o.message, f.o.ok);
        return f;
    }
    Figures deposit(TDateTime issue, TDateTime maturity, TDateTime date, double rate, double purchaseRate,
                    const QString& instrument = u"DPZ"_s) {
        return current(u"U"_s, u"BESTADO"_s, instrument, u"FNBES"_s, u"FNBES"_s, issue, maturity, date, rate,
                       notLoaded(u"CLP"_s, purchaseRate));
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

void expectFigures(const Figures& got, const Figures& expected) {
    ASSERT_TRUE(got.o.ok) << got.o.title.toStdString() << ": " << got.o.message.toStdString();
    EXPECT_NEAR(got.duration, expected.duration, 1e-9);
    EXPECT_NEAR(got.modified, expected.modified, 1e-9);
    EXPECT_NEAR(got.convexity, expected.convexity, 1e-9);
}

TEST_F(Duration, FixedRateBondsAgreeWithTheClosedForm) {
    struct Case {
        const char* emisor;
        const char* instrumento;
        const char* serie;
        TDateTime date;
        double rate;
    } cases[] = {
        {"BESTADO", "BB", "D", dmy(28, 6, 2024), 5.1},  // amortising
        {"BESTADO", "BB", "D", dmy(1, 3, 2024), 3.0},   // on coupon 5's date: counted with t = 0
        {"BCENTRAL", "BCU", "BCU0300130", dmy(28, 6, 2024), 2.7},  // bullet, in UF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.serie) + " " + core::DateToStr(c.date).toStdString());
        const Bond b = demo_bonds::readBond(env.db(), QString::fromLatin1(c.emisor),
                                            QString::fromLatin1(c.instrumento), QString::fromLatin1(c.serie), c.date);
        const Figures expected = closedForm(b, c.date, c.rate);
        expectFigures(series(b, c.date, c.rate), expected);

        // The dated variant, on the descriptor and table it is given or on those it loads.
        const demo_bonds::LoadedSeries s = demo_bonds::loadSeries(b, c.date);
        TRegistro_Valoriza_In loaded = notLoaded(b.unit);
        loaded.Descriptor_Cargado = u"SI"_s;
        loaded.Tabla_Desarr_Cargada = u"SI"_s;
        expectFigures(dated(b, c.date, c.rate, loaded, s), expected);
        expectFigures(dated(b, c.date, c.rate, notLoaded(b.unit), demo_bonds::LoadedSeries{}), expected);
    }
}

TEST_F(Duration, WithoutCouponsTheTermIsTheDuration) {
    const TDateTime date = dmy(28, 6, 2024);
    const double r = 6;
    struct Case {
        const char* what;
        TDateTime issue;
        TDateTime maturity;
        double rate;
        double purchaseRate;
        double duration;
        double modified;
        double convexity;
    } cases[] = {
        {"four years, no purchase rate", date - 30, date + 1461, r, 0, 4, 4, 0},
        {"four years, zero market rate", date - 30, date + 1461, 0, r, 4, 4, 0},
        // Issued 1491 days before maturity: fewer than one period a year counts as one.
        {"four years at 6 %", date - 30, date + 1461, r, r, 4, 4 / 1.06, 2 / (1.06 * 1.06)},
        // Issued 365 days before maturity on the 365-day base: n = 1.
        {"one year's deposit", date - 165, date + 200, r, r, 200 / 365.25, 200 / 365.25 / 1.06, 2 / (1.06 * 1.06)},
        {"maturing on the date", date - 165, date, r, r, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Figures f = deposit(c.issue, c.maturity, date, c.rate, c.purchaseRate);
        ASSERT_TRUE(f.o.ok) << f.o.title.toStdString() << ": " << f.o.message.toStdString();
        EXPECT_NEAR(f.duration, c.duration, 1e-12);
        EXPECT_NEAR(f.modified, c.modified, 1e-12);
        EXPECT_NEAR(f.convexity, c.convexity, 1e-12);
    }
}

TEST_F(Duration, FixedDurationAndFailures) {
    const TDateTime date = dmy(28, 6, 2024);
    const Bond b = demo_bonds::readBond(env.db(), u"BESTADO"_s, u"BB"_s, u"D"_s, date);

    // The demo's fixed duration of deposits (0.45 from 2024) wins whatever the rate and leaves the
    // other two figures alone.
    for (double rate : {0.0, 6.0}) {
        const Figures fixed = deposit(date - 30, date + 1461, date, rate, rate, u"DPF"_s);
        EXPECT_TRUE(fixed.o.ok);
        EXPECT_EQ(fixed.duration, 0.45);
        EXPECT_EQ(fixed.modified, -1);
        EXPECT_EQ(fixed.convexity, -1);
    }

    demo_bonds::LoadedSeries s = demo_bonds::loadSeries(b, date);
    s.RegDes.PERIODO_PAGO = 0;
    TRegistro_Valoriza_In loaded = notLoaded(b.unit);
    loaded.Descriptor_Cargado = u"SI"_s;
    loaded.Tabla_Desarr_Cargada = u"SI"_s;
    const Figures noPeriod = dated(b, date, 5, loaded, s);
    EXPECT_FALSE(noPeriod.o.ok);
    EXPECT_EQ(noPeriod.o.title, u"Cálculo de Duración Modificada/Convexidad :"_s);
    EXPECT_EQ(noPeriod.o.message, u"Período de Pago en Descriptor es Cero Nemotécnico : BEST-D"_s);

    // A series that does not exist keeps the descriptor loader's texts.
    const Figures missing = current(u"S"_s, u"BESTADO"_s, u"BB"_s, u"NOEXISTE"_s, u"NOEXISTE"_s, b.issue,
                                    b.coupons.back().paid, date, 5, notLoaded(u"CLP"_s));
    EXPECT_FALSE(missing.o.ok);
    EXPECT_TRUE(missing.o.message.contains(u"NOEXISTE"_s)) << missing.o.message.toStdString();
}

}  // namespace
