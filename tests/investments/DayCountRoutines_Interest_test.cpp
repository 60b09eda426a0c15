#include <gtest/gtest.h>

#include <cmath>

#include "investments/DM_ComunInversiones.h"
#include "support/TestEnv.h"

namespace {

struct FactorCase {
    double rate;
    double percentBase;
    double days;
    double referenceDays;
    double expected;
};

TEST(DayCountRoutines, InteresSimpleIsOnePlusTheProratedRate) {
    test::TestEnv env;
    const FactorCase cases[] = {
        {6, 0, 90, 360, 1.015},             // base 0 is 100: 1 + 0.06 * 90/360
        {0.06, 1, 180, 360, 1.03},          // a rate on base 1: 1 + 0.06 * 0.5
        {-2, 100, 30, 360, 1 - 0.02 / 12},  // a negative rate shrinks
        {12, 100, 0, 360, 1},               // no days, no interest
        {6, 100, 90, 0, 0},                 // reference days 0 gives 0, not 1
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(DM_ComunInversiones().Interes_Simple(c.rate, c.percentBase, c.days, c.referenceDays),
                    c.expected, 1e-12)
            << c.rate << " " << c.percentBase << " " << c.days << " " << c.referenceDays;
    }
}

TEST(DayCountRoutines, InteresCompuestoCompoundsOverTheReferencePeriod) {
    test::TestEnv env;
    const FactorCase cases[] = {
        {6, 100, 720, 360, 1.1236},         // 1.06 squared
        {6, 0, 180, 360, 1.0295630140987},  // base 0 is 100: square root of 1.06
        {25, 100, -365, 365, 0.8},          // 1 / 1.25
        {-150, 100, 730, 365, 0.25},        // (-0.5)^2: a whole power of a negative base is fine
        {6, 100, 90, 0, 0},                 // reference days 0 gives 0
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(DM_ComunInversiones().Interes_Compuesto(c.rate, c.percentBase, c.days, c.referenceDays),
                    c.expected, 1e-12)
            << c.rate << " " << c.percentBase << " " << c.days << " " << c.referenceDays;
    }
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST(DayCountRoutines, InteresCompuestoWithoutAnAnswerShowsWhyAndGivesZero) {
    test::TestEnv env;
    // (1 - 1.5) ^ (10/365): a fractional power of a negative number.
    EXPECT_EQ(DM_ComunInversiones().Interes_Compuesto(-150, 100, 10, 365), 0);
    ASSERT_EQ(env.ui().messages().size(), 1);
    const core::UiMessage shown = env.ui().lastMessage();
    EXPECT_EQ(shown.kind, core::UiMessageKind::Error);
    EXPECT_EQ(shown.title, QStringLiteral("Calculo de Interes Compuesto"));
    EXPECT_EQ(shown.text, QStringLiteral("Operacion no permitida\n"
                                         "Tasa     : -150\n"
                                         "Dias     : 10\n"
                                         "Dias Base: 365\n"
                                         "Cheque los rangos de tasa definidos"));

    // 0 raised to a negative power overflows the same way.
    EXPECT_EQ(DM_ComunInversiones().Interes_Compuesto(-100, 100, -30, 365), 0);
    EXPECT_EQ(env.ui().messages().size(), 2);
}

struct RateFormCase {
    const char* type;
    double period;
    const char* paymentForm;
    double base;
    const char* newType;
    double newPeriod;
    const char* newPaymentForm;
    double newBase;
    double rate;
    double expected;
};

TEST(DayCountRoutines, ConversionTasasConvertsBetweenRateForms) {
    test::TestEnv env;
    // By hand from the rule: an effective annual rate i becomes, for a period of p months,
    //   "V": ((1 + i)^(p/12) - 1) * 12/p      "A": (1 - (1 + i)^-(p/12)) * 12/p
    // and a nominal discount rate d of period p first becomes (1 - d*p/12)^-(12/p) - 1.
    const RateFormCase cases[] = {
        // A rate whose present form is "V" is never touched.
        {"E", 6, "V", 100, "E", 12, "A", 100, 5, 5},
        // Same type, period and payment form: untouched, whatever the bases.
        {"E", 12, "A", 100, "E", 12, "A", 1, 5, 5},
        // sqrt(1.1) = 1.0488088481701516: (0.0488088481701516) * 2 * 100
        {"E", 12, "A", 100, "E", 6, "V", 100, 10, 9.76176963403032},
        // 1 / sqrt(1.1) = 0.9534625892455922: (1 - 0.9534625892455922) * 2 * 100
        {"E", 12, "A", 100, "E", 6, "A", 100, 10, 9.30748215088156},
        // d = 8% quarterly: 0.98^-4 effective; then semi-annual "V": (0.98^-2 - 1) * 200 = 0.0396 / 0.9604 *
        // 200
        {"N", 3, "A", 100, "E", 6, "V", 100, 8, 0.0396 / 0.9604 * 200},
        // d = 10% yearly: 1 / 0.9 - 1; a payment form other than "V" or "A" leaves it effective
        {"N", 12, "A", 100, "E", 12, "X", 100, 10, 100.0 / 9},
        // a yearly "V" rate on base 1: (1.1 - 1) * 1
        {"E", 12, "A", 100, "E", 12, "V", 1, 10, 0.1},
    };
    for (const auto& c : cases) {
        double rate = c.rate;
        QString title = QStringLiteral("untouched");
        QString message = QStringLiteral("untouched");
        bool ok = false;
        DM_ComunInversiones().conversion_tasas(
            QString::fromLatin1(c.type), c.period, QString::fromLatin1(c.paymentForm), c.base,
            QString::fromLatin1(c.newType), c.newPeriod, QString::fromLatin1(c.newPaymentForm), c.newBase,
            rate, title, message, ok);
        const std::string label = std::string(c.type) + " " + std::to_string(c.period) + " " + c.paymentForm +
                                  " -> " + c.newType + " " + std::to_string(c.newPeriod) + " " +
                                  c.newPaymentForm;
        EXPECT_NEAR(rate, c.expected, 1e-9) << label;
        EXPECT_TRUE(ok) << label;
        EXPECT_EQ(title, QStringLiteral("untouched")) << label;
        EXPECT_EQ(message, QStringLiteral("untouched")) << label;
    }
}

TEST(DayCountRoutines, ConversionTasasWithoutAnAnswerReachesTheCaller) {
    test::TestEnv env;
    QString title;
    QString message;
    bool ok = false;
    // A nominal rate of period 0 has no periods per year.
    double rate = 5;
    EXPECT_THROW(
        DM_ComunInversiones().conversion_tasas("N", 0, "A", 100, "E", 12, "A", 100, rate, title, message, ok),
        RateConversionError);
    EXPECT_EQ(rate, 5);
    // The nominal step succeeds (0.9^-1 - 1 = 11.11...), the wanted period of 0 does not.
    rate = 10;
    EXPECT_THROW(
        DM_ComunInversiones().conversion_tasas("N", 12, "A", 100, "E", 0, "V", 100, rate, title, message, ok),
        RateConversionError);
    EXPECT_NEAR(rate, 100.0 / 9, 1e-9);
}

struct BaseCase {
    int base;
    const char* type;
    double rate;
    int newBase;
    const char* newType;
    double expected;
    bool ok;
};

TEST(DayCountRoutines, ConvierteBaseGoesThroughTheDailyRate) {
    test::TestEnv env;
    const QString zeroBase = QStringLiteral("Se detecto definición de dias Base para tasa = 0");
    // A simple rate's daily rate is rate / base; a compound rate's is (1 + rate)^(1/base) - 1, so a
    // compound-to-compound change of base is (1 + rate)^(new base / base) - 1 in one power.
    const BaseCase cases[] = {
        {360, "S", 6, 365, "S", 6.0 * 365 / 360, true},
        {365, "C", 5, 365, "C", 5, true},
        {365, "C", 5, 360, "C", (std::pow(1.05, 360.0 / 365) - 1) * 100, true},
        // Compound to another type is the daily rate times the new base.
        {365, "C", 5, 365, "S", 365 * (std::pow(1.05, 1.0 / 365) - 1) * 100, true},
        // Simple to compound: daily 7.2 / 360 = 0.02; 1.0002^2 = 1.00040004
        {360, "S", 7.2, 2, "C", 0.040004, true},
        // A rate of -100% has a daily rate of -100% without taking a root of 0.
        {360, "C", -100, 365, "C", -100, true},
        {360, "C", -100, 365, "S", -36500, true},
        // The root of a negative growth has no answer: 0.
        {360, "C", -150, 365, "C", 0, true},
        // A source base of 0 fails; the conversion still runs and divides by it.
        {0, "C", 5, 365, "C", 0, false},
        {0, "S", 5, 365, "S", 0, false},
        {0, "S", 5, 0, "S", 5, false},  // same base and type: nothing is divided
    };
    for (const auto& c : cases) {
        double newRate = -1;
        QString title;
        QString message = QStringLiteral("left over");
        bool ok = !c.ok;
        DM_ComunInversiones().Convierte_Base(c.base, QString::fromLatin1(c.type), c.rate, c.newBase,
                                             QString::fromLatin1(c.newType), newRate, title, message, ok);
        const std::string label = std::to_string(c.base) + " " + c.type + " " + std::to_string(c.rate) +
                                  " -> " + std::to_string(c.newBase) + " " + c.newType;
        EXPECT_NEAR(newRate, c.expected, 1e-9) << label;
        EXPECT_EQ(ok, c.ok) << label;
        EXPECT_EQ(title, QStringLiteral("Conversión Base Tasa")) << label;
        EXPECT_EQ(message, c.ok ? QString() : zeroBase) << label;
    }
}

}  // namespace
