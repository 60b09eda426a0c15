// unity-build: separate (its file-local names repeat those of a file beside it)
// Par and present values of series with descriptor, checked against hand computations of the
// series' balance accrued at its effective rate and of its flows discounted at the given rate.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/DateTime.h"
#include "core/Rounding.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/TestEnv.h"
#include "valuation/engine/ParPresentValue.h"

namespace {

using namespace Funciones_Valorizacion;

using test::dmy;

// Compound factor of a percentage rate over actual days on a 365-day year.
double compound(double rate, double days) {
    return std::pow(1 + rate / 100, days / 365);
}

// Half away from zero, as the percentage of par is rounded.
double roundTo(double value, int decimals) {
    return core::RoundHalfAway(value, decimals);
}

// Par and present-value rate codes: compound, 365-day base, actual days, percent base 100.
const char* const kRates = R"(
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TPAR', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TPTE', 'T', 'CL');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('TPAR', 365, 'C', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('TPTE', 365, 'C', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_CONVER VALUES ('TPAR', 'E', 12, 'V', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER VALUES ('TPTE', 'E', 12, 'V', 100, NULL);
)";

// An amortising series issued 01/01/2020 at 6 % effective: four half-yearly coupons, each repaying
// 25 of a base of 100. Balances after each coupon: 75, 50, 25, 0.
const TDateTime kEmision = dmy(1, 1, 2020);
const std::vector<TDateTime> kVctos = {dmy(1, 7, 2020), dmy(1, 1, 2021), dmy(1, 7, 2021), dmy(1, 1, 2022)};
const std::vector<double> kInteres = {3, 2.25, 1.5, 0.75};
const double kNominales = 1000;  // value in UM = 10 x value per base

struct Outcome {
    double perBase = -1;  // -1: not written
    double um = -1;
    double porcentaje = -1;
    QString title;
    QString message;
    bool ok = false;
};

class ParPresentValue : public test::DbTest {
  protected:
    void SetUp() override {
        env.exec(kRates);
        table.lastCoupon = 4;
        des.CODIGO_EMISOR = QStringLiteral("EMI");
        des.CODIGO_INSTRUMENTO = QStringLiteral("BE");
        des.SERIE = QStringLiteral("A");
        des.TASA_EMISION = 6;
        des.TASA_EFECTIVA = 6;
        des.TASA_VALOR_PAR = QStringLiteral("TPAR");
        des.TASA_VALOR_PTE = QStringLiteral("TPTE");
        des.NRO_CUPONES = 4;
        des.BASE_ORIGINAL = 100;
        des.BASE_CONVERSION = 100;
        des.TASA_FLOTANTE = QStringLiteral("N");
        table.resize(5);
        double saldo = 100;
        for (std::size_t i = 1; i <= 4; ++i) {
            TRegArrayMemDesarr& c = table[i];
            saldo -= 25;
            c.Nro_Cupon = static_cast<double>(i);
            c.Fecha_Vcto = kVctos[i - 1];
            c.Fecha_Vcto_Anterior = i == 1 ? kEmision : kVctos[i - 2];
            c.Interes = kInteres[i - 1];
            c.Amortizacion = 25;
            c.Valor_Cupon = c.Interes + c.Amortizacion;
            c.Interes_Original = c.Interes;
            c.Amortizacion_Original = c.Amortizacion;
            c.Valor_Cupon_Original = c.Valor_Cupon;
            c.Amortizaciones_Segun_Fecha_de_Compra = c.Amortizacion;
            c.Saldo_Insoluto = saldo;
            c.Saldo_Insoluto_Original = saldo;
            c.Dias_Base_PAR = 365;
            c.Valor_Tasa = 5;
        }
        formulaPar.Codigo_Formula = QStringLiteral("FPAR");
        formulaPar.Valoriza_Sobre = QStringLiteral("SALINSOL");
        formulaPte.Codigo_Formula = QStringLiteral("FPTE");
        formulaPte.Valoriza_Sobre = QStringLiteral("FLUFUT");
    }

    void makeFloating() { des.TASA_FLOTANTE = QStringLiteral("S"); }

    TRegistro_Fechas fechas(TDateTime calculo) const {
        TRegistro_Fechas f;
        f.Fecha_Calculo = calculo;
        f.Fecha_Emision = kEmision;
        f.Fecha_Vencimiento = kVctos.back();
        f.Fecha_Compra = kEmision;
        return f;
    }

    Outcome par(TDateTime calculo, bool conCupon = true, const QString& original = {},
                const QString& componentes = {}) {
        Outcome o;
        double impuesto = 0;
        Valor_PAR(formulaPar, formulaPte, QStringLiteral("S"), table, QStringLiteral("EMI-A"), des,
                  kNominales, fechas(calculo), conCupon, QString(), original, componentes, o.perBase, o.um,
                  impuesto, o.title, o.message, o.ok);
        return o;
    }

    Outcome pte(TDateTime calculo, double tasa, double parUM, const QString& llamadoPor = {},
                const QString& original = {}, const QString& componentes = {}) {
        Outcome o;
        double impuesto = 0;
        Valor_PTE(formulaPar, formulaPte, QStringLiteral("S"), table, QStringLiteral("EMI-A"), des, tasa, 0,
                  fechas(calculo), kNominales, 0, parUM, true, false, llamadoPor, original, componentes, 0, 0,
                  QString(), o.perBase, o.um, o.porcentaje, impuesto, o.title, o.message, o.ok);
        return o;
    }

    TReg_descriptor des;
    TArray_Mem_Desarr table;
    TRegFormulaPAR formulaPar;
    TRegFormulaTIR formulaPte;
};

// ---- Par on the balance -------------------------------------------------------------------------

struct BalanceCase {
    const char* why;
    TDateTime calculo;
    bool conCupon;
    const char* original;
    const char* componentes;
    double expected;  // per base
};

TEST_F(ParPresentValue, ParOnBalanceIsTheBalanceAccruedSinceThePreviousMaturity) {
    table[3].Factor_Varcam = 1.1;
    const std::vector<BalanceCase> cases = {
        {"first coupon: the original base, 74 days of 2020", dmy(15, 3, 2020), true, "", "",
         100 * compound(6, 74)},
        {"coupon 3: balance 50 after coupon 2 times its exchange factor, 73 days", dmy(15, 3, 2021), true, "",
         "", 50 * 1.1 * compound(6, 73)},
        {"original amounts: no exchange factor", dmy(15, 3, 2021), true, "S", "", 50 * compound(6, 73)},
        {"amortisation components: the bare balance", dmy(15, 3, 2021), true, "", "AMORTIZACION", 50 * 1.1},
        {"on a maturity with the coupon: the coupon's whole period", dmy(1, 1, 2021), true, "", "",
         75 * compound(6, 184)},
        {"on a maturity without the coupon: the next period, nothing accrued", dmy(1, 1, 2021), false, "", "",
         50 * 1.1},
    };
    for (const BalanceCase& c : cases) {
        SCOPED_TRACE(c.why);
        const Outcome o =
            par(c.calculo, c.conCupon, QString::fromLatin1(c.original), QString::fromLatin1(c.componentes));
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(o.perBase, c.expected, 1e-9);
        EXPECT_NEAR(o.um, kNominales * c.expected / 100, 1e-8);
    }
}

TEST_F(ParPresentValue, ParBeforeIssueIsTheParAtIssue) {
    // On the flows, so that an earlier date would discount over more days.
    formulaPar.Valoriza_Sobre = QStringLiteral("FLUFUT");
    double atIssue = 0;
    for (std::size_t i = 1; i <= 4; ++i) {
        atIssue += table[i].Valor_Cupon / compound(6, table[i].Fecha_Vcto - kEmision);
    }
    const Outcome o = par(dmy(1, 12, 2019));
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(o.perBase, atIssue, 1e-9);
    EXPECT_NEAR(o.um, 10 * atIssue, 1e-8);
}

TEST_F(ParPresentValue, ParOnFlowsDiscountsAtTheEffectiveRateForFixedAndFloatingSeries) {
    formulaPar.Valoriza_Sobre = QStringLiteral("FLUFUT");
    const TDateTime calculo = dmy(15, 3, 2021);
    const double expected = table[3].Valor_Cupon / compound(6, kVctos[2] - calculo) +
                            table[4].Valor_Cupon / compound(6, kVctos[3] - calculo);
    for (const bool floating : {false, true}) {
        SCOPED_TRACE(floating ? "floating" : "fixed");
        des.TASA_FLOTANTE = QString::fromLatin1(floating ? "S" : "N");
        const Outcome o = par(calculo);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(o.perBase, expected, 1e-9);
    }
}

TEST_F(ParPresentValue, CutCurrentCouponAccruesTheNextCouponToItsMaturity) {
    // Without the coupon, the date of coupon 2's maturity makes coupon 3 current; it is detached,
    // so the holder's is coupon 4, accrued on the balance after coupon 3 over its whole period.
    table[3].Cupon_Cortado = true;
    const Outcome o = par(dmy(1, 1, 2021), false);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(o.perBase, 25 * compound(6, kVctos[3] - kVctos[2]), 1e-9);
}

TEST_F(ParPresentValue, CutCouponsNeverReachTheSlotsOfALongerSeriesLoadedBefore) {
    // The table was grown by a longer series: slots 5 to 7 still hold its uncut coupons.
    table.resize(8);
    for (std::size_t i = 5; i < table.size(); ++i) {
        table[i] = table[4];
        table[i].Fecha_Vcto = kVctos[3] + 180.0 * static_cast<double>(i - 4);
    }
    table[3].Cupon_Cortado = true;
    table[4].Cupon_Cortado = true;
    const Outcome o = par(dmy(1, 1, 2021), false);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, QStringLiteral("No existe el cupón 5 en la tabla de desarrollo"));
}

// ---- Interest cap -------------------------------------------------------------------------------

TEST_F(ParPresentValue, InterestCapKeepsTheParWithinTheBalancePlusTheCouponInterest) {
    // Coupon 3 pays less than 6 % accrues over its period: 50 + 1.2 is reached after
    // d = floor(365 ln(51.2 / 50) / ln(1.06)) days, so the par stops there.
    table[3].Interes = 1.2;
    const double ceiling = 50 + 1.2;
    const double capDays = std::floor(365 * std::log(ceiling / 50) / std::log(1.06));
    const double capped = 50 * compound(6, capDays);
    const double uncapped = 50 * compound(6, 181);
    ASSERT_GT(uncapped, ceiling);

    struct CapCase {
        const char* ajuste;
        double expected;
    };
    for (const CapCase& c :
         {CapCase{"s", capped}, CapCase{"S", capped}, CapCase{"N", uncapped}, CapCase{"", uncapped}}) {
        SCOPED_TRACE(c.ajuste);
        formulaPar.Ajuste_Calculo_Intereses = QString::fromLatin1(c.ajuste);
        const Outcome o = par(kVctos[2]);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(o.perBase, c.expected, 1e-9);
        EXPECT_NEAR(o.um, 10 * c.expected, 1e-8);
    }
    EXPECT_LE(capped, ceiling);
}

TEST_F(ParPresentValue, InterestCapNeverMovesBeforeTheIssueDate) {
    // An exchange factor above the first coupon's balance plus interest cannot fit on any date:
    // the date moves back to the issue date, where nothing has accrued, and stops there.
    table[1].Factor_Varcam = 1.1;
    formulaPar.Ajuste_Calculo_Intereses = QStringLiteral("S");
    const Outcome o = par(dmy(15, 3, 2020));
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(o.perBase, 110, 1e-9);
}

// ---- Floating par on the balance ---------------------------------------------------------------

struct FloatingCase {
    const char* original;
    TDateTime calculo;
    double balance;
    double days;
};

TEST_F(ParPresentValue, FloatingParAppliesTheExchangeFactorByCouponAndFlag) {
    makeFloating();
    for (std::size_t i = 1; i <= 4; ++i) {
        table[i].Factor_Varcam = 1.1;
    }
    // Coupons carry no floating rate code: each accrues at its Valor_Tasa (5 %) under the par code.
    const std::vector<FloatingCase> cases = {
        {"", dmy(15, 3, 2020), 100, 74}, {"N", dmy(15, 3, 2020), 110, 74}, {"S", dmy(15, 3, 2020), 100, 74},
        {"", dmy(15, 3, 2021), 55, 73},  {"N", dmy(15, 3, 2021), 55, 73},  {"S", dmy(15, 3, 2021), 50, 73},
    };
    for (const FloatingCase& c : cases) {
        SCOPED_TRACE(std::string("original '") + c.original + "' at " +
                     core::DateToStr(c.calculo).toStdString());
        const Outcome o = par(c.calculo, true, QString::fromLatin1(c.original));
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        const double expected = c.balance + c.balance * (compound(5, c.days) - 1);
        EXPECT_NEAR(o.perBase, expected, 1e-9);
    }
}

TEST_F(ParPresentValue, FloatingPresentValueOnTheBalanceIsTheFloatingPar) {
    makeFloating();
    formulaPte.Valoriza_Sobre = QStringLiteral("SALINSOL");
    const double expected = 50 * compound(5, 73);
    const Outcome o = pte(dmy(15, 3, 2021), 99, 500);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(o.perBase, expected, 1e-9);
    EXPECT_NEAR(o.um, 10 * expected, 1e-8);
}

// ---- Present value ------------------------------------------------------------------------------

TEST_F(ParPresentValue, PresentValueDiscountsTheRemainingFlowsAndGivesThePercentageOfPar) {
    const TDateTime calculo = dmy(15, 3, 2021);
    const double expected = table[3].Valor_Cupon / compound(5, 108) + table[4].Valor_Cupon / compound(5, 292);
    const double parUM = 512.345678;
    const Outcome o = pte(calculo, 5, parUM);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(o.perBase, expected, 1e-9);
    EXPECT_NEAR(o.um, 10 * expected, 1e-8);
    EXPECT_NEAR(o.porcentaje, roundTo(10 * expected / parUM, 4) * 100, 1e-9);
}

struct MaturityCase {
    const char* why;
    bool floating;
    const char* original;
    const char* componentes;
    double expected;
};

TEST_F(ParPresentValue, PresentValueOnTheMaturityDateIsTheLastCouponWhateverTheRate) {
    TRegArrayMemDesarr& last = table[4];
    last.Valor_Cupon = 25.75;
    last.Valor_Cupon_Original = 25.5;
    last.Amortizacion = 25;
    last.Amortizaciones_Segun_Fecha_de_Compra = 24;
    const std::vector<MaturityCase> cases = {
        {"fixed", false, "", "", 25.75},
        {"floating", true, "", "", 25.75},
        {"floating, original amounts", true, "S", "", 25.5},
        {"floating, amortisation", true, "", "AMORTIZACION", 25},
        {"floating, amortisation at purchase", true, "S", "AMORTIZ_TIRK", 24},
    };
    for (const MaturityCase& c : cases) {
        SCOPED_TRACE(c.why);
        des.TASA_FLOTANTE = QString::fromLatin1(c.floating ? "S" : "N");
        const Outcome o = pte(kVctos.back(), 250, 300, {}, QString::fromLatin1(c.original),
                              QString::fromLatin1(c.componentes));
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_DOUBLE_EQ(o.perBase, c.expected);
        EXPECT_DOUBLE_EQ(o.um, 10 * c.expected);
    }
}

TEST_F(ParPresentValue, PorcenparRebuildsTheValueFromThePercentageRoundedByDate) {
    formulaPte.Valoriza_Sobre = QStringLiteral("PORCENPAR");
    const double parUM = 777.777777;
    struct Case {
        const char* why;
        TDateTime calculo;
        int decimals;
    };
    for (const Case& c : {Case{"before 27/09/2021: 4 decimals", dmy(26, 9, 2021), 4},
                          Case{"from 27/09/2021: 6 decimals", dmy(27, 9, 2021), 6}}) {
        SCOPED_TRACE(c.why);
        const double pvUM = 10 * table[4].Valor_Cupon / compound(5, kVctos[3] - c.calculo);
        const double percentage = roundTo(pvUM / parUM, c.decimals) * 100;
        ASSERT_NE(roundTo(pvUM / parUM, 4), roundTo(pvUM / parUM, 6));
        const Outcome o = pte(c.calculo, 5, parUM);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(o.porcentaje, percentage, 1e-9);
        EXPECT_NEAR(o.um, parUM * percentage / 100, 1e-9);
    }

    // The amortisation components keep the discounted value.
    const TDateTime calculo = dmy(15, 3, 2021);
    const double amortUM = 10 * (25 / compound(5, 108) + 25 / compound(5, 292));
    const Outcome o = pte(calculo, 5, parUM, {}, {}, QStringLiteral("AMORTIZACION"));
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(o.um, amortUM, 1e-8);
}

TEST(PercentageOfPar, RoundsToFourDecimalsBeforeTheCutOverAndSixFromIt) {
    struct Case {
        double pte;
        double par;
        TDateTime calculo;
        double expected;
    };
    const std::vector<Case> cases = {
        {1, 3, dmy(26, 9, 2021), 33.33},        {1, 3, dmy(27, 9, 2021), 33.3333},
        {2, 3, dmy(26, 9, 2021) + 0.75, 66.67},  // the time of day does not move the cut-over
        {-1, 8, dmy(1, 1, 2020), -12.5},        {5, 0, dmy(1, 1, 2024), 0},
    };
    test::TestEnv env;
    for (const Case& c : cases) {
        EXPECT_NEAR(percentageOfPar(c.pte, c.par, c.calculo), c.expected, 1e-9);
    }
}

// ---- Failures -----------------------------------------------------------------------------------

TEST_F(ParPresentValue, SalinsolPresentValueOfAFixedSeriesWithDescriptorFails) {
    formulaPte.Valoriza_Sobre = QStringLiteral("SALINSOL");
    const Outcome o = pte(dmy(15, 3, 2021), 5, 500);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, QStringLiteral("Funciones Valorización"));
    EXPECT_EQ(o.message,
              QStringLiteral("Error en definción de Formula (Parametro : SALINSOL NO PERMITIDO PARA "
                             "INSTRUMENTOS CON DESCRIPTOR)"));
    EXPECT_EQ(o.perBase, 0);
    EXPECT_EQ(o.um, -1);
    EXPECT_EQ(o.porcentaje, -1);
}

TEST_F(ParPresentValue, DiscountRateMethodsReplaceTheGivenRate) {
    env.exec(
        "INSERT INTO YQ_FIN_MET_PMARGEN (Cod_Formula, Fecha_Desde, Operacion) VALUES ('FMAR', '2000-01-01', "
        "'+');"
        "INSERT INTO YQ_FIN_MET_TASA_BASICA VALUES ('FPRO', '2000-01-01', NULL, 'PROYSIMPLE');"
        "INSERT INTO YQ_FIN_MET_TASA_BASICA VALUES ('FFUT', '2000-01-01', NULL, 'FUTUROIMP');"
        "INSERT INTO YQ_FIN_MET_TASA_BASICA VALUES ('FOTR', '2000-01-01', NULL, 'OTRO');");
    struct Case {
        const char* formula;
        bool floating;
        const char* routine;  // a projected method; null: discounted at the given rate or the margin rates
        bool margin = false;
    };
    const std::vector<Case> cases = {
        // Margin parameters without application dates give every coupon the rate 0, which then
        // replaces the given rate: the flows are not discounted.
        {"FMAR", false, nullptr, true},
        {"FMAR", true, nullptr, true},
        {"FPRO", true, "Calcula_Tasa_Descuento_ProySimple"},
        {"FFUT", true, "Calcula_Tasa_Descuento_Futuro_Imp"},
        {"FOTR", true, nullptr},
        {"FPRO", false, nullptr},  // basic-rate methods are for floating series only
    };
    const TDateTime calculo = dmy(15, 3, 2021);
    const double atRate = table[3].Valor_Cupon / compound(5, 108) + table[4].Valor_Cupon / compound(5, 292);
    const double undiscounted = table[3].Valor_Cupon + table[4].Valor_Cupon;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + (c.floating ? " floating" : " fixed"));
        des.TASA_FLOTANTE = QString::fromLatin1(c.floating ? "S" : "N");
        formulaPte.Codigo_Formula = QString::fromLatin1(c.formula);
        const Outcome o = pte(calculo, 5, 500);
        if (c.routine != nullptr) {
            EXPECT_FALSE(o.ok);
            // The projected methods reload the series at purchase; this one has no definitions.
            EXPECT_EQ(o.title, QStringLiteral("Carga Tabla Desarrollo")) << c.routine;
            EXPECT_EQ(o.um, -1);
        } else {
            ASSERT_TRUE(o.ok) << o.message.toStdString();
            EXPECT_NEAR(o.perBase, c.margin ? undiscounted : atRate, 1e-9);
        }
        // The rate search discounts at its own trial rate whatever the formula's method.
        const Outcome search = pte(calculo, 5, 500, QStringLiteral("TIR"));
        ASSERT_TRUE(search.ok) << search.message.toStdString();
        EXPECT_NEAR(search.perBase, atRate, 1e-9);
    }
}

TEST_F(ParPresentValue, FailingLookupsStopWithTheirOwnMessagesAndLeaveTheValueInUM) {
    // A date after the last maturity has no current coupon.
    Outcome o = par(dmy(2, 1, 2022));
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, QStringLiteral("Cupon vigente en Tabla de Desarrollo"));
    EXPECT_EQ(o.um, -1);

    des.TASA_VALOR_PAR = QStringLiteral("NOPE");
    o = par(dmy(15, 3, 2021));
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, QStringLiteral("Obtener Tasa Base"));
    EXPECT_TRUE(o.message.contains(QStringLiteral("NOPE")));
    EXPECT_EQ(o.um, -1);
}

}  // namespace
