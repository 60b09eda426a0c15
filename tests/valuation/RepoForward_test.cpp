// Repos and currency forwards in closed form, each figure checked against the formula written
// here: a repo grows (or is discounted) by its base rate's interest factor, simple 1 + r x d / base
// or compound (1 + r)^(d / base); a forward is worth its notional at the spot rate plus the
// forward points of its term. Rates and exchange values are the demo's: the monthly repo rate
// "PACTO30" (30 days, simple), the yield "TIR" (365 days, compound), the dollar of 28 June 2024
// and the dollar's forward points of that day (origin "VALORIZA").

#include <gtest/gtest.h>

#include <cmath>

#include "DemoBondFlows.h"
#include "caches/DM_FuncionesMemory.h"
#include "records/ValuationRecords.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "support/ValuationMode.h"
#include "valuation/entry/RepoForward.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using demo_bonds::pesosPerUnit;
using demo_bonds::roundHalfAwayFromZero;
using test::dmy;
using test::Outcome;

const TDateTime kDate = dmy(28, 6, 2024);
const TDateTime kOperation = dmy(3, 6, 2024);
const TDateTime kMaturity = dmy(3, 7, 2024);  // 30 days after the operation, 5 after the date

class RepoForward : public ::testing::Test {
  protected:
    test::TestEnv env{test::TestEnv::WithDemoData};
    void SetUp() override { test::startDemoUserSession(); }
    double dollar() { return pesosPerUnit(env.db(), u"USD"_s, kDate); }
};

struct Repo {
    double umInicial = 0;
    double mcInicial = 0;
    double rate = 0.45;
    QString moneda = u"CLP"_s;
    QString kind;
    QString conversion = u"CLP"_s;
    QString base = u"PACTO30"_s;
    TDateTime date = kDate;
    bool variableIncome = false;

    double umFinal = 0;
    double mcFinal = 0;
    Outcome run() {
        Outcome o;
        const auto calculate = variableIncome ? Funciones_Valorizacion::Calculo_Pactos_RV
                                              : Funciones_Valorizacion::Calculo_Pactos;
        calculate(umInicial, mcInicial, rate, moneda, kind, conversion, base, date, kMaturity, kOperation,
                  umFinal, mcFinal, o.title, o.message, o.ok);
        return o;
    }
};

double monthly(double rate, double days) {
    return 1 + rate / 100 * days / 30;
}

TEST_F(RepoForward, RepoFormulasByKind) {
    const double initial = 100000000;
    struct Case {
        const char* name;
        QString kind;
        bool variableIncome;
        TDateTime date;
        double expectedUM;
    };
    const Case cases[] = {
        // Any kind but "B" and "I": the maturity amount, whatever the date.
        {"maturity amount", u"N"_s, false, kDate, initial * monthly(0.45, 30)},
        {"maturity amount on the operation date", u""_s, false, kOperation, initial * monthly(0.45, 30)},
        // "I": the maturity amount brought back over the days still to run; on the operation
        // date the two factors cancel.
        {"accrued", u"I"_s, false, kDate, initial * monthly(0.45, 30) / monthly(0.45, 5)},
        {"accrued on the operation date", u"I"_s, false, kOperation, initial},
        // "B": the initial amount discounted, from the date (fixed income) or from the operation
        // (variable income), rounded (pesos, 3 decimals).
        {"discounted", u"B"_s, false, kDate, std::round(initial / monthly(0.45, 5))},
        {"discounted, variable income", u"B"_s, true, kDate,
         roundHalfAwayFromZero(initial / monthly(0.45, 30), 3)},
        {"accrued, variable income", u"I"_s, true, kDate, initial * monthly(0.45, 30) / monthly(0.45, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Repo r;
        r.umInicial = initial;
        r.kind = c.kind;
        r.variableIncome = c.variableIncome;
        r.date = c.date;
        const Outcome o = r.run();
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(r.umFinal, c.expectedUM, 1e-6);
        const double mc =
            c.variableIncome ? roundHalfAwayFromZero(c.expectedUM, 3) : std::round(c.expectedUM);
        EXPECT_NEAR(r.mcFinal, mc, 1e-6);
        // The accruing kinds fill the initial amount in the other currency.
        EXPECT_EQ(r.mcInicial, c.kind == u"B"_s ? 0 : initial);
    }
}

TEST_F(RepoForward, RepoAtACompoundRateInAnotherCurrency) {
    Repo r;
    r.umInicial = 100000000;
    r.rate = 5;
    r.base = u"TIR"_s;
    r.conversion = u"USD"_s;
    const Outcome o = r.run();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    const double um = 100000000 * std::pow(1.05, 30.0 / 365);
    EXPECT_NEAR(r.umFinal, um, 1e-6);
    // Dollars of the date, to the cent.
    EXPECT_NEAR(r.mcFinal, roundHalfAwayFromZero(um / dollar(), 2), 1e-9);
    EXPECT_NEAR(r.mcInicial, roundHalfAwayFromZero(100000000 / dollar(), 2), 1e-9);
}

TEST_F(RepoForward, RepoInitialAmountFromTheConversionCurrency) {
    Repo r;
    r.mcInicial = 100000;
    r.conversion = u"USD"_s;
    const Outcome o = r.run();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    const double um = std::round(100000 * dollar());
    EXPECT_EQ(r.umInicial, um);
    EXPECT_NEAR(r.umFinal, um * monthly(0.45, 30), 1e-6);
}

TEST_F(RepoForward, RepoFailures) {
    struct Case {
        const char* name;
        QString moneda;
        QString kind;
        QString base;
        double rate;
        QString title;
        QString message;
    };
    const Case cases[] = {
        {"no currency", u"  "_s, u"N"_s, u"PACTO30"_s, 0.45, u"Cálculo Pacto :"_s,
         u" No se ha ingresado Moneda Pacto "_s},
        {"no base rate", u"CLP"_s, u"N"_s, u" "_s, 0.45, u"Cálculo Pacto :"_s,
         u" ¡No se a especificado Tasa Base Pacto Correcta ! "_s},
        // A compound factor without value (a rate below -100 %): no value rather than a division
        // by zero.
        {"factor without value", u"CLP"_s, u"B"_s, u"TIR"_s, -150, u"Cálculo Pacto :"_s,
         u"Factor de interés sin valor para Tasa Base Pacto TIR"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Repo r;
        r.umInicial = 1000;
        r.moneda = c.moneda;
        r.kind = c.kind;
        r.base = c.base;
        r.rate = c.rate;
        const Outcome o = r.run();
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, c.title);
        EXPECT_EQ(o.message, c.message);
        EXPECT_EQ(r.umFinal, 0);
        EXPECT_EQ(r.mcFinal, 0);
    }
    // An unknown base rate fails with the reader's message.
    Repo unknown;
    unknown.umInicial = 1000;
    unknown.kind = u"B"_s;
    unknown.base = u"NOEXISTE"_s;
    const Outcome o = unknown.run();
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(o.message.isEmpty());
}

TEST_F(RepoForward, RepoWhoseAmountDoesNotConvertKeepsItInTheRepoCurrency) {
    Repo r;
    r.umInicial = 1000;
    r.conversion = u"XXX"_s;
    const Outcome o = r.run();
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(o.message.isEmpty());
    EXPECT_NEAR(r.umFinal, 1000 * monthly(0.45, 30), 1e-9);
    EXPECT_NEAR(r.mcFinal, r.umFinal, 0.01);
}

struct Forward {
    QString tipo = u"FW TC+FX"_s;
    double nocional = 1000000;
    QString nocionalMoneda = u"USD"_s;
    QString contrato = u"CLP"_s;
    TDateTime vcto = kDate + 60;
    QString origen = u"VALORIZA"_s;

    double spot = 0;
    double points = 7;  // a value the calculation leaves or replaces
    double forward = 0;
    double value = 0;
    Outcome run() {
        Outcome o;
        Funciones_Valorizacion::Calculo_Forward(u"FW-USDCLP"_s, tipo, nocional, nocionalMoneda, contrato,
                                                kDate, vcto, origen, spot, points, forward, value, o.title,
                                                o.message, o.ok);
        return o;
    }
};

TEST_F(RepoForward, ForwardRateByValuationType) {
    env.exec(
        u"INSERT INTO YQ_SYS_VAL_TRAMO (Cod_Moneda, Tipo_Paridad, Moneda_Paridad, Origen, Fecha, Dias_Desde, "
        u"Dias_Hasta, Valor) VALUES ('USD', 'BC', 'CLP', 'CURVA', '2024-06-28', 31, 90, 950.5)"_s);
    const double spot = dollar();
    struct Case {
        const char* name;
        QString tipo;
        TDateTime vcto;
        QString origen;
        double points;
        double forward;
    };
    const Case cases[] = {
        {"spot", u"FW TC"_s, kDate + 60, u"VALORIZA"_s, 0, spot},
        {"any other type is the spot", u"FW XYZ"_s, kDate + 60, u"VALORIZA"_s, 0, spot},
        {"spot and the points of 60 days", u"FW TC+FX"_s, kDate + 60, u"VALORIZA"_s, 6.40, spot + 6.40},
        {"spot and the points of 10 days", u"FW TC+FX"_s, kDate + 10, u"VALORIZA"_s, 2.15, spot + 2.15},
        // On its maturity no curve is read (this origin has none).
        {"on its maturity", u"FW TC+FX"_s, kDate, u"NINGUNO"_s, 0, spot},
        // The forward rate read straight from the curve; the points stay as they were.
        {"from the term curve", u"FW TC-TR"_s, kDate + 60, u"CURVA"_s, 7, 950.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forward f;
        f.tipo = c.tipo;
        f.vcto = c.vcto;
        f.origen = c.origen;
        const Outcome o = f.run();
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(f.spot, spot);
        EXPECT_NEAR(f.points, c.points, 1e-12);
        EXPECT_NEAR(f.forward, c.forward, 1e-9);
        // The notional in pesos, which have no decimals.
        EXPECT_EQ(f.value, std::round(1000000 * c.forward));
    }
}

// A session that asked the curves of another day first, kept or in a batch run, values the forward
// as a fresh session does.
TEST_F(RepoForward, TheForwardPointsAreThoseOfTheDayAsked) {
    const double spot = dollar();
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "batch run" : "kept session");
        test::enterValuation(batch, kDate);
        double earlier = 0;
        bool found = false;
        DM_FuncionesMemory().leer_valor_cambio_tramo_Mem(u"USD"_s, u"CLP"_s, u"VALORIZA"_s, u"BC"_s, kDate - 28, 60,
                                                         earlier, found);
        Forward f;
        const Outcome o = f.run();
        ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
        EXPECT_NEAR(f.points, 6.40, 1e-12);
        EXPECT_NEAR(f.forward, spot + 6.40, 1e-9);
    }
}

TEST_F(RepoForward, ForwardOfAPairQuotedTheOtherWayRound) {
    // Pesos against dollars: the direct quote is below 1, so the forward comes from the dollar's
    // own quote and points.
    env.exec(
        u"INSERT INTO YQ_SYS_VAL_TRAMO (Cod_Moneda, Tipo_Paridad, Moneda_Paridad, Origen, Fecha, Dias_Desde, "
        u"Dias_Hasta, Valor) VALUES ('CLP', 'BC', 'USD', 'VALORIZA', '2024-06-28', 31, 90, -0.0000072)"_s);
    Forward f;
    f.nocional = 1000000000;
    f.nocionalMoneda = u"CLP"_s;
    f.contrato = u"USD"_s;
    const Outcome o = f.run();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(f.spot, 1 / dollar(), 1e-15);
    EXPECT_NEAR(f.points, -0.0000072, 1e-15);
    const double forward = 1 / (dollar() + 6.40);
    EXPECT_NEAR(f.forward, forward, 1e-15);
    EXPECT_NEAR(f.value, roundHalfAwayFromZero(1000000000 * forward, 2), 1e-6);
}

TEST_F(RepoForward, ForwardFailures) {
    struct Case {
        const char* name;
        QString tipo;
        QString nocional;
        TDateTime vcto;
        QString origen;
        QString message;
    };
    const Case cases[] = {
        {"no spot", u"FW TC"_s, u"EUR"_s, kDate + 60, u"VALORIZA"_s,
         u"No se encontró valor de cambio de EUR a CLP. Con fecha : 28/06/2024"_s},
        // Past the last band (the demo interpolates between bands).
        {"no points for the term", u"FW TC+FX"_s, u"USD"_s, kDate + 200, u"VALORIZA"_s,
         u"No se encontró FX Points VALORIZA de USD a CLP para 200 días. Con fecha : 28/06/2024"_s},
        {"no term curve", u"FW TC-TR"_s, u"USD"_s, kDate + 60, u"VALORIZA2"_s,
         u"No se encontró Tipo Cambio VALORIZA2 por tramo de USD a CLP para 60 días. Con fecha : 28/06/2024"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forward f;
        f.tipo = c.tipo;
        f.nocionalMoneda = c.nocional;
        f.vcto = c.vcto;
        f.origen = c.origen;
        const Outcome o = f.run();
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, u"Cálculo Forward"_s);
        EXPECT_EQ(o.message, c.message);
    }
}

// Both through the valuation entry, as a process values them.
TEST_F(RepoForward, ValuedThroughTheEntry) {
    TRegistro_Valoriza_In in;
    in.Tipo_Instrumento = u"S"_s;
    in.sInstrumento = u"OMD_PACTO"_s;
    in.sUnidadMonetaria = u"CLP"_s;
    in.sMoneda_Conversion = u"CLP"_s;
    in.Tasa_Base_Pacto = u"PACTO30"_s;
    in.Tipo_Proceso = u"I"_s;
    in.dFechaCompra = kOperation;
    in.dFechaVencimiento = kMaturity;
    in.dFechaCalculo = in.dFechaCalculoOriginal = kDate;
    in.Valoriza_Par_Pte = u"PTE"_s;
    TRegistro_Valoriza_Out out;
    out.TasaCalculo = 0.45;
    out.Valor_Par_UM = 100000000;
    Outcome o;
    Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    const double repo = 100000000 * monthly(0.45, 30) / monthly(0.45, 5);
    EXPECT_EQ(out.ValorInvertidoUM, std::round(repo));
    EXPECT_EQ(out.ValorInvertidoMC, std::round(repo));

    // The demo's dollar forward, by its method in the market process.
    in = TRegistro_Valoriza_In{};
    in.Tipo_Instrumento = u"U"_s;
    in.sInstrumento = u"FW-USDCLP"_s;
    in.Nemotecnico = in.Nemotecnico_Original = u"FW-USDCLP"_s;
    in.sUnidadMonetaria = u"USD"_s;
    in.sMoneda_Conversion = u"CLP"_s;
    in.Proceso_Valuacion = u"MERCADO"_s;
    in.Emision_Implicita = u"N"_s;
    in.dFechaCompra = kOperation;
    in.dFechaEmision = kOperation;
    in.dFechaVencimiento = kDate + 60;
    in.dFechaCalculo = in.dFechaCalculoOriginal = kDate;
    in.Valoriza_Par_Pte = u"PTE"_s;
    out = TRegistro_Valoriza_Out{};
    out.Valor_Par_UM = 1000000;
    Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.Tipo_cambio_fwd, dollar() + 6.40, 1e-9);
    EXPECT_EQ(out.FX_Points, 6.40);
    EXPECT_EQ(out.ValorInvertidoUM, std::round(1000000 * (dollar() + 6.40)));
}

}  // namespace
