// The derivation of a position's missing quantities through the valuation entry (Re_Llamado "NO"),
// on the demo bonds: every expected figure comes from the demo's own rows (development table,
// rate definitions, exchange values, rounding rules) through DemoBondFlows.h, or from the formula
// of the case written here. The demo formulas PARFIJA / PTEFIJA discount the future flows at the
// effective rate (par) and at the given rate (present value).

#include <gtest/gtest.h>

#include "DemoBondFlows.h"
#include "core/db/Query.h"
#include "records/ValuationRecords.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/entry/Derivation.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace demo_bonds;
using test::dmy;
using test::Outcome;

class Derivation : public ::testing::Test {
  protected:
    test::TestEnv env{test::TestEnv::WithDemoData};
    TRegistro_Valoriza_In in;
    TRegistro_Valoriza_Out out;

    void SetUp() override { test::startDemoUserSession(); }

    // A position of a demo series valued at the date in pesos, asking for the derivation.
    Bond position(const QString& emisor, const QString& instrumento, const QString& serie, TDateTime date) {
        const Bond b = readBond(env.db(), emisor, instrumento, serie, date);
        in = TRegistro_Valoriza_In{};
        out = TRegistro_Valoriza_Out{};
        in.Tipo_Instrumento = u"S"_s;
        in.sEmisor = emisor;
        in.sInstrumento = instrumento;
        in.sSerie = serie;
        in.Nemotecnico = in.Nemotecnico_Original = b.ticker;
        in.dTasaEmision = b.issueRate;
        in.sUnidadMonetaria = b.unit;
        in.sTipoNominales = u"F"_s;
        in.dFechaEmision = b.issue;
        in.dFechaVencimiento = b.coupons.back().paid;
        in.dFechaCalculo = in.dFechaCalculoOriginal = date;
        in.dFechaCompra = in.dFechaPago = dmy(2, 1, 2024);
        in.sMoneda_Conversion = u"CLP"_s;
        in.Emision_Implicita = u"N"_s;
        in.Valoriza_Par_Pte = u"PTE"_s;
        in.Re_Llamado = u"NO"_s;
        return b;
    }
    Bond bcu(TDateTime date) { return position(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, date); }

    Outcome value() {
        Outcome o;
        Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
        return o;
    }

    void method(const QString& process, const QString& type, double base, const QString& unit = {}) {
        env.exec(
            u"INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Fecha_Desde, TIPO_VALUAC, BASE_PRECIO, MON_IND, "
            u"ORIGEN) "
            u"VALUES ('%1', '2020-01-01', '%2', %3, %4, 'DEMO')"_s.arg(process, type)
                .arg(base)
                .arg(unit.isEmpty() ? u"NULL"_s : u"'"_s + unit + u"'"_s));
    }

    double round(const QString& unit, double value) {
        return roundAsCurrency(env.db(), unit, in.dFechaCalculo, value);
    }
    // Par (at the effective rate) or present value (at the rate) of the position in its unit.
    double parUM(const Bond& b, TDateTime date) {
        return out.Nominales * discountedFlows(b, b.parRate, b.effectiveRate, date) / b.baseConversion;
    }
    double presentUM(const Bond& b, double nominal, double rate) {
        return nominal * discountedFlows(b, b.presentRate, rate, in.dFechaCalculo) / b.baseConversion;
    }
};

// The balance still owed at the date: the development table's balance after the last coupon paid.
double balanceUM(core::Database& db, const Bond& b, double nominal, TDateTime date) {
    int paid = 0;
    while (paid < static_cast<int>(b.coupons.size()) && b.coupons[static_cast<size_t>(paid)].paid <= date) {
        ++paid;
    }
    if (paid == 0) {
        return nominal;
    }
    core::Query q(db);
    q.prepare(
        u"SELECT Saldo_Insol_Cupon FROM YQ_FIN_DESARR WHERE Codigo_Emisor = :e AND Codigo_Instrumento = :i"
        u" AND Serie = :s AND Numero_de_Cupon = :n"_s);
    q.bindAll({{u":e"_s, b.emisor}, {u":i"_s, b.instrumento}, {u":s"_s, b.serie}, {u":n"_s, paid}});
    q.exec();
    EXPECT_TRUE(q.next());
    return nominal * q.asDouble(0) / b.baseConversion;
}

TDateTime lastPaid(const Bond& b, TDateTime date) {
    TDateTime last = b.issue;
    for (const Coupon& c : b.coupons) {
        if (c.paid <= date) {
            last = c.paid;
        }
    }
    return last;
}

TEST_F(Derivation, NothingToDeriveFrom) {
    // Only the nominal amount, and a formula that neither discounts at a zero rate nor
    // accumulates: nothing is derived and the entry returns without valuing.
    bcu(dmy(28, 6, 2024));
    out.Nominales = 1000;
    Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(in.Re_Llamado, u"SI"_s);
    EXPECT_EQ(out.Valor_Par_UM, 0);
    EXPECT_EQ(out.ValorInvertidoUM, 0);
    EXPECT_EQ(out.PorcentajePar, 0);

    // No nominal amount: the ordinary valuation of the kind asked runs.
    bcu(dmy(28, 6, 2024));
    in.Valoriza_Par_Pte = u"PAR"_s;
    out.Precio_Sucio = 101;
    o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(in.Re_Llamado, u"NO"_s);
    EXPECT_EQ(in.Tabla_Desarr_Cargada, u"SI"_s);
    EXPECT_EQ(out.Valor_Par_UM, 0);
}

TEST_F(Derivation, EverythingGivenGetsParPercentageAndPrices) {
    method(u"OMD_P_DIRT"_s, u"PRECMERC"_s, 100);
    method(u"OMD_P_CLEA"_s, u"KINTERES"_s, 100);
    struct Case {
        QString emisor, instrumento, serie;
        double nominal;
        TDateTime date;
    };
    const Case cases[] = {
        // A bullet UF bond mid-period, the day after a coupon and on a coupon date.
        {u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 1000, dmy(28, 6, 2024)},
        {u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 1000, dmy(2, 7, 2024)},
        {u"CMPC"_s, u"BE"_s, u"H"_s, 5000, dmy(2, 5, 2024)},
        // An amortising peso bond, whose balance is below the nominal amount.
        {u"BESTADO"_s, u"BB"_s, u"D"_s, 50000000, dmy(28, 6, 2024)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.serie + u" "_s + core::DateToStr(c.date)).toStdString());
        const Bond b = position(c.emisor, c.instrumento, c.serie, c.date);
        // The accrued interest is read in the bond's own unit: the demo has no UF of the last
        // coupon dates.
        in.sMoneda_Conversion = b.unit;
        out.Nominales = c.nominal;
        out.TasaCalculo = 3.5;
        const double par = parUM(b, c.date);
        const double given = round(b.unit, par * 1.0123);
        out.ValorInvertidoUM = given;
        out.ValorInvertidoMC = 12345;

        const Outcome o = value();

        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(in.Re_Llamado, u"SI"_s);
        EXPECT_NEAR(out.Valor_Par_UM, round(b.unit, par), 1e-9 * par);
        // The given values stand; the percentage is theirs of the par value.
        EXPECT_EQ(out.ValorInvertidoUM, given);
        EXPECT_EQ(out.ValorInvertidoMC, 12345);
        EXPECT_DOUBLE_EQ(out.PorcentajePar, roundHalfAwayFromZero(given / out.Valor_Par_UM * 100, 2));
        // Dirty: the value per 100 of balance; clean: without the interest accrued since the last
        // coupon, the par value's growth since then.
        const double S = balanceUM(env.db(), b, c.nominal, c.date);
        const double accrued = par - parUM(b, lastPaid(b, c.date));
        EXPECT_NEAR(out.Precio_Sucio, given * 100 / S, 1e-7);
        // The engine's accrued interest comes from par values rounded by the unit.
        EXPECT_NEAR(out.Precio_Limpio, (given - accrued) * 100 / S, 2e-5);
        EXPECT_EQ(in.Proceso_Valuacion, u"OMD_P_DIRT"_s);
    }
}

TEST_F(Derivation, RateGivenValuesAtThatRate) {
    const TDateTime date = dmy(28, 6, 2024);
    const double rate = 2.5;
    for (const bool byMethod : {false, true}) {
        SCOPED_TRACE(byMethod ? "by the rate process's method" : "by the formulas");
        if (byMethod) {
            // The rate process's method discounts at the position's rate.
            method(u"OMD_TASA"_s, u"PRESENTE"_s, 0);
        }
        const Bond b = bcu(date);
        out.Nominales = 1000;
        out.TasaCalculo = rate;

        const Outcome o = value();

        ASSERT_TRUE(o.ok) << o.message.toStdString();
        const double present = round(b.unit, presentUM(b, 1000, rate));
        EXPECT_NEAR(out.ValorInvertidoUM, present, 1e-9);
        EXPECT_NEAR(out.Valor_Par_UM, round(b.unit, parUM(b, date)), 1e-9);
        EXPECT_DOUBLE_EQ(out.PorcentajePar,
                         roundHalfAwayFromZero(out.ValorInvertidoUM / out.Valor_Par_UM * 100, 2));
        EXPECT_EQ(out.ValorInvertidoMC, round(u"CLP"_s, present * pesosPerUnit(env.db(), b.unit, date)));
        EXPECT_EQ(out.TasaCalculo, rate);
    }
}

TEST_F(Derivation, ZeroRateCountsWhenForced) {
    const Bond b = bcu(dmy(28, 6, 2024));
    out.Nominales = 1000;
    in.Fuerza_Tasa_Cero = u"SI"_s;
    const Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // The flows undiscounted.
    EXPECT_NEAR(out.ValorInvertidoUM, round(b.unit, presentUM(b, 1000, 0)), 1e-9);
}

TEST_F(Derivation, PercentageOfAPriceFormulaOnThePurchaseDate) {
    env.exec(
        u"INSERT INTO YQ_FIN_FORMULAS (Codigo_Formula, Cod_Utiliza_Tasa, Cod_Utiliza_Precio, Spread_Factor, "
        u"Valoriza_Acumulado, Dias_Habiles, Valoriza_Sobre, Aplica_Factor_Correccion, Aplica_Devengamiento, "
        u"Aplica_Redondeo_UM) VALUES ('PTEPRECIO', 'TASAMERC', 'PRECIO', 0, 'N', 'N', 'FLUFUT', 'N', 'N', "
        u"'N');"
        u"UPDATE YQ_FIN_DESCRIPTOR SET Cod_Calc_TIR_D = 'PTEPRECIO' WHERE Codigo_Emisor = 'BCENTRAL'"_s);
    bcu(dmy(28, 6, 2024));
    in.dFechaCompra = in.dFechaCalculo;
    out.Nominales = 1000;
    out.PorcentajePar = 1.02;

    const Outcome o = value();

    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // The price is the value, in both currencies, with no conversion.
    EXPECT_EQ(out.Valor_Par_UM, 1000);
    EXPECT_DOUBLE_EQ(out.ValorInvertidoUM, 1020);
    EXPECT_DOUBLE_EQ(out.ValorInvertidoMC, 1020);
    EXPECT_DOUBLE_EQ(out.Valor_Par_MC, 1020);
}

TEST_F(Derivation, PercentageGivenValuesAtItAndFindsTheRate) {
    const TDateTime date = dmy(28, 6, 2024);
    const Bond b = bcu(date);
    out.Nominales = 1000;
    out.PorcentajePar = 101.254;  // kept to 2 decimals

    const Outcome o = value();

    // The value of the percentage of par (base 100) is there before the rate is sought; an index
    // unit keeps it unrounded.
    const double par = round(b.unit, parUM(b, date));
    const double expectedUM = par * 101.25 / 100;
    const double expectedMC = round(u"CLP"_s, expectedUM * pesosPerUnit(env.db(), b.unit, date));
    EXPECT_NEAR(out.ValorInvertidoUM, expectedUM, 1e-9);
    EXPECT_EQ(out.ValorInvertidoMC, expectedMC);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.Valor_Par_UM, par, 1e-9);
    // The rate found discounts the flows to that value.
    EXPECT_NEAR(presentUM(b, 1000, out.TasaCalculo), expectedUM, 1e-3);
}

TEST_F(Derivation, AmountGivenFindsTheRate) {
    const TDateTime date = dmy(28, 6, 2024);
    const Bond b = bcu(date);
    out.Nominales = 1000;
    out.ValorInvertidoMC = 38000000;

    const Outcome o = value();

    const double um = 38000000 / pesosPerUnit(env.db(), b.unit, date);
    EXPECT_NEAR(out.PorcentajePar, roundHalfAwayFromZero(um / round(b.unit, parUM(b, date)) * 100, 2), 1e-9);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(out.ValorInvertidoMC, 38000000);
    EXPECT_NEAR(out.ValorInvertidoUM, um, 1e-6);
    EXPECT_NEAR(presentUM(b, 1000, out.TasaCalculo), um, 1e-3);
}

TEST_F(Derivation, NominalAmountWhoseValueIsTheTarget) {
    // Prices per 100 of nominal show that the prices are those of the nominal found.
    method(u"OMD_P_CLEA"_s, u"PRECNOM"_s, 100);
    method(u"OMD_P_DIRT"_s, u"PRECNOM"_s, 100);
    const TDateTime date = dmy(28, 6, 2024);
    const double rate = 3.1;
    const Bond b = bcu(date);
    in.sMoneda_Conversion = u"UF"_s;
    const double per100 = round(b.unit, presentUM(b, 100, rate));
    out.TasaCalculo = rate;
    out.ValorInvertidoMC = 2 * per100;

    const Outcome o = value();

    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_DOUBLE_EQ(out.Nominales, 200);
    EXPECT_DOUBLE_EQ(out.ValorInvertidoUM, 2 * per100);
    EXPECT_DOUBLE_EQ(out.ValorInvertidoMC, 2 * per100);
    EXPECT_DOUBLE_EQ(out.Precio_Limpio, per100);
    EXPECT_DOUBLE_EQ(out.Precio_Sucio, per100);
}

TEST_F(Derivation, DirtyAndCleanPricesRoundTrip) {
    // Methods that value at the given price: dirty per 100 of balance, clean plus the accrued
    // interest.
    method(u"OMD_P_DIRT"_s, u"PX-DIRTY-O"_s, 100);
    method(u"OMD_P_CLEA"_s, u"PX-CLEAN-O"_s, 100);
    struct Case {
        QString emisor, instrumento, serie;
        double nominal;
        TDateTime date;
        double dirty;
    };
    const Case cases[] = {
        {u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 1000, dmy(28, 6, 2024), 101.37},
        {u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 1000, dmy(2, 7, 2024), 99.80},
        {u"CMPC"_s, u"BE"_s, u"H"_s, 5000, dmy(2, 5, 2024), 98.15},
        {u"BESTADO"_s, u"BB"_s, u"D"_s, 50000000, dmy(28, 6, 2024), 102.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.serie + u" "_s + core::DateToStr(c.date)).toStdString());
        const Bond b = position(c.emisor, c.instrumento, c.serie, c.date);
        in.sMoneda_Conversion = b.unit;
        out.Nominales = c.nominal;
        out.Precio_Sucio = c.dirty;
        Outcome o = value();
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        const double clean = out.Precio_Limpio;
        const double S = balanceUM(env.db(), b, c.nominal, c.date);
        const double accrued = parUM(b, c.date) - parUM(b, lastPaid(b, c.date));
        EXPECT_NEAR(clean, c.dirty - accrued * 100 / S, 1e-4);

        position(c.emisor, c.instrumento, c.serie, c.date);
        in.sMoneda_Conversion = b.unit;
        out.Nominales = c.nominal;
        out.Precio_Limpio = clean;
        o = value();
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(out.Precio_Sucio, c.dirty, 1e-4);
    }
}

// The price routine on its own, on a position whose table the entry has loaded.
class PriceDerivation : public Derivation {
  protected:
    void SetUp() override {
        Derivation::SetUp();
        bcu(dmy(28, 6, 2024));
        in.sMoneda_Conversion = u"UF"_s;
        in.Re_Llamado.clear();
        in.Valoriza_Par_Pte = u"PAR"_s;
        out.Nominales = 1000;
        const Outcome o = value();
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        out.ValorInvertidoUM = 1020;
    }
    Outcome prices(const QString& kind) {
        Outcome o;
        Valoriza_General::Calcula_Precio_Sucio_Limpio(kind, {}, {}, in, out, o.title, o.message, o.ok);
        return o;
    }
};

TEST_F(PriceDerivation, WithoutMethodsNoPrice) {
    out.Precio_Limpio = out.Precio_Sucio = 7;
    const Outcome o = prices(u"AMBOS"_s);
    EXPECT_TRUE(o.ok);
    EXPECT_TRUE(o.message.isEmpty());
    EXPECT_EQ(out.Precio_Limpio, 0);
    EXPECT_EQ(out.Precio_Sucio, 0);
}

TEST_F(PriceDerivation, NominalPriceAndPricePerShare) {
    method(u"OMD_P_CLEA"_s, u"PRECNOM"_s, 100);
    method(u"OMD_P_DIRT"_s, u"PRECTITULO"_s, 1, u"CLP"_s);
    in.Numero_Titulos = 10;

    const Outcome o = prices(u"AMBOS"_s);

    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // 1,020 for 1,000 nominal quoted per 100.
    EXPECT_DOUBLE_EQ(out.Precio_Limpio, 102);
    // One share's value, quoted in pesos at the day's UF.
    EXPECT_NEAR(out.Precio_Sucio, 1020.0 / 10 * pesosPerUnit(env.db(), u"UF"_s, in.dFechaCalculo), 1e-6);
}

TEST_F(PriceDerivation, PricePerShareNeedsItsUnitAndShares) {
    struct Case {
        QString unit;
        double shares;
        QString message;
    };
    const Case cases[] = {
        {{},
         10,
         u"Falta el ingreso de la moneda en Método de Valuación. Proceso : OMD_P_DIRT Tipo Valuacion : PRECTITULO"_s},
        {u"CLP"_s, 0, u"Numero de Títulos <= 0, se debe ingresar "_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        env.exec(u"DELETE FROM YQ_FIN_MET_VALUAC WHERE Proceso = 'OMD_P_DIRT'"_s);
        method(u"OMD_P_DIRT"_s, u"PRECTITULO"_s, 1, c.unit);
        in.Numero_Titulos = c.shares;
        const Outcome o = prices(u"SUCIO"_s);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, u"Módulo de Valorización :"_s);
        EXPECT_EQ(o.message, c.message);
    }
    // The clean price per share says so differently.
    method(u"OMD_P_CLEA"_s, u"PRECTITULO"_s, 1, u"CLP"_s);
    in.Numero_Titulos = 0;
    const Outcome o = prices(u"LIMPIO"_s);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, u"Numero de Títulos en 0, se debe ingresar "_s);
}

}  // namespace
