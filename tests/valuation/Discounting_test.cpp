#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "core/DateTime.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/TestEnv.h"
#include "valuation/engine/Discounting.h"

namespace {

using test::dmy;

// A compound 365-day rate and a simple 360-day rate, both on exact days with a percent base of 100;
// a discount limit of 8 % on the compound rate for series A of EMI from 15 April 2024 (the issuer's
// address is in Chile); and the two treatments of a coupon-range formula: four months after the
// calculation date, six months before maturity.
const char* const kRows = R"(
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TC365', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TS360', 'T', 'CL');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('TC365', 365, 'C', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('TS360', 360, 'S', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_CONVER VALUES ('TC365', 'EFECTIVA', 12, 'N', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER VALUES ('TS360', 'EFECTIVA', 12, 'N', 100, NULL);
INSERT INTO YQ_SYS_ID_DIR VALUES ('EMI', 1, 'Casa matriz', 'CL', '2000-01-01', NULL, NULL);
INSERT INTO YQ_FIN_DESAGIO VALUES ('CL', 'EMI', 'BE', 'A', '2024-04-15', NULL, 'TC365', 8, '>');
INSERT INTO YQ_SYS_TRATAM VALUES ('CALC+4M', 4, 'MES', 'N', 'D', 'FECCALC', 'CL', 0, 'N');
INSERT INTO YQ_SYS_TRATAM VALUES ('VCTO-6M', 6, 'MES', 'N', 'A', 'FECVCTO', 'CL', 0, 'N');
INSERT INTO YQ_FIN_RANGO_CUPON VALUES ('RANGO', '2000-01-01', NULL, 'CALC+4M', 'VCTO-6M');
)";

// Three semi-annual coupons of 3, 3 and 103 (100 of it amortisation) maturing 1 July 2024, 1 January
// 2025 and 1 July 2025; the original amounts and the amortisations by purchase date differ, so the
// test shows which one is discounted.
const TDateTime kMaturities[] = {dmy(1, 7, 2024), dmy(1, 1, 2025), dmy(1, 7, 2025)};

TArray_Mem_Desarr couponTable() {
    TArray_Mem_Desarr table(4);
    table.lastCoupon = 3;
    TDateTime previous = dmy(1, 1, 2024);
    for (int i = 1; i <= 3; ++i) {
        TRegArrayMemDesarr& c = table[static_cast<std::size_t>(i)];
        c.Nro_Cupon = i;
        c.Fecha_Vcto_Anterior = previous;
        c.Fecha_Vcto = kMaturities[i - 1];
        c.Interes = 3;
        c.Amortizacion = i == 3 ? 100 : 0;
        c.Valor_Cupon = c.Interes + c.Amortizacion;
        c.Valor_Cupon_Original = 2 * c.Valor_Cupon;
        c.Amortizaciones_Segun_Fecha_de_Compra = i == 3 ? 50 : 0;
        previous = c.Fecha_Vcto;
    }
    return table;
}

TReg_descriptor descriptor() {
    TReg_descriptor d;
    d.CODIGO_EMISOR = QStringLiteral("EMI");
    d.CODIGO_INSTRUMENTO = QStringLiteral("BE");
    d.SERIE = QStringLiteral("A");
    d.NRO_CUPONES = 3;
    d.BASE_CONVERSION = 100;
    return d;
}

const TDateTime kCalculation = dmy(1, 3, 2024);

double daysFrom(TDateTime from, TDateTime to) {
    return to - from;
}

struct Discounted {
    double value = -1;
    QString title;
    QString message;
    bool result = false;
};

struct Options {
    const char* rate = "TC365";
    bool accumulate = false;
    bool onlyCurrent = false;
    const char* original = "N";
    const char* components = "";
};

Discounted discount(TArray_Mem_Desarr& table, const TReg_descriptor& des, double rate, const Options& o) {
    Discounted d;
    Funciones_Valorizacion::Descuento_Flujos_Futuros(
        table, des, rate, kCalculation, QString::fromLatin1(o.rate), true, o.accumulate, o.onlyCurrent,
        QString::fromLatin1(o.original), QString::fromLatin1(o.components), d.value, d.title, d.message,
        d.result);
    return d;
}

class Discounting : public test::DbTest {
  protected:
    void SetUp() override { env.exec(QString::fromLatin1(kRows)); }
};

TEST_F(Discounting, CompoundRateDiscountsEachFlowFromTheCalculationDate) {
    TArray_Mem_Desarr table = couponTable();
    const Discounted d = discount(table, descriptor(), 5, {});
    ASSERT_TRUE(d.result) << d.message.toStdString();
    double expected = 0;
    for (int i = 1; i <= 3; ++i) {
        const double flow = i == 3 ? 103 : 3;
        const double pv = flow / std::pow(1.05, daysFrom(kCalculation, kMaturities[i - 1]) / 365);
        EXPECT_NEAR(table[static_cast<std::size_t>(i)].Factor_Descuento, pv, 1e-10) << i;
        expected += pv;
    }
    EXPECT_NEAR(d.value, expected, 1e-10);
}

TEST_F(Discounting, AccumulatedFactorsMultiplyOverTheDaysBetweenCoupons) {
    // With simple interest the chained factor (1 + r t1)(1 + r t2)... differs from 1 + r (t1 + t2).
    const double r = 0.06;
    const double t1 = daysFrom(kCalculation, kMaturities[0]) / 360;
    const double t2 = daysFrom(kMaturities[0], kMaturities[1]) / 360;
    const double t3 = daysFrom(kMaturities[1], kMaturities[2]) / 360;
    const double chained = 3 / (1 + r * t1) + 3 / ((1 + r * t1) * (1 + r * t2)) +
                           103 / ((1 + r * t1) * (1 + r * t2) * (1 + r * t3));
    const double direct = 3 / (1 + r * t1) + 3 / (1 + r * (t1 + t2)) + 103 / (1 + r * (t1 + t2 + t3));
    ASSERT_GT(std::fabs(chained - direct), 1e-3);

    TArray_Mem_Desarr table = couponTable();
    Options accumulated;
    accumulated.rate = "TS360";
    accumulated.accumulate = true;
    EXPECT_NEAR(discount(table, descriptor(), 6, accumulated).value, chained, 1e-10);

    Options plain;
    plain.rate = "TS360";
    EXPECT_NEAR(discount(table, descriptor(), 6, plain).value, direct, 1e-10);
}

TEST_F(Discounting, EachCouponAddsItsOwnDiscountRate) {
    TArray_Mem_Desarr table = couponTable();
    table[3].Tasa_de_Descuento = 1.5;
    const Discounted d = discount(table, descriptor(), 5, {});
    const double expected = 3 / std::pow(1.05, daysFrom(kCalculation, kMaturities[0]) / 365) +
                            3 / std::pow(1.05, daysFrom(kCalculation, kMaturities[1]) / 365) +
                            103 / std::pow(1.065, daysFrom(kCalculation, kMaturities[2]) / 365);
    EXPECT_NEAR(d.value, expected, 1e-10);
}

TEST_F(Discounting, ComponentsAndOriginalAmountsChooseTheFlow) {
    struct Case {
        const char* components;
        const char* original;
        double flows[3];
    };
    const Case cases[] = {
        {"", "N", {3, 3, 103}},
        {"", "S", {6, 6, 206}},
        {"AMORTIZACION", "N", {0, 0, 100}},
        {"AMORTIZ_TIRK", "S", {0, 0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.components) + "/" + c.original);
        TArray_Mem_Desarr table = couponTable();
        Options o;
        o.components = c.components;
        o.original = c.original;
        double expected = 0;
        for (int i = 0; i < 3; ++i) {
            expected += c.flows[i] / std::pow(1.05, daysFrom(kCalculation, kMaturities[i]) / 365);
        }
        EXPECT_NEAR(discount(table, descriptor(), 5, o).value, expected, 1e-10);
    }
}

TEST_F(Discounting, AmortizedCostKeepsEachCouponsDiscountedAmortization) {
    // Stale entries of an earlier call are cleared up to the bound.
    DM_Global_Var().Array_Mem_Amortizacion_Actual_Cost.assign(2, {9, 9});
    TArray_Mem_Desarr table = couponTable();
    Options o;
    o.components = "AMORTIZ_TIRK";
    ASSERT_TRUE(discount(table, descriptor(), 5, o).result);
    const auto& entries = DM_Global_Var().Array_Mem_Amortizacion_Actual_Cost;
    ASSERT_GE(entries.size(), 4u);
    EXPECT_EQ(entries[1].Nro_Cupon, 1);
    EXPECT_EQ(entries[1].ValorPteCupon, 0);
    EXPECT_EQ(entries[3].Nro_Cupon, 3);
    EXPECT_NEAR(entries[3].ValorPteCupon, 100 / std::pow(1.05, daysFrom(kCalculation, kMaturities[2]) / 365),
                1e-10);
}

TEST_F(Discounting, OnlyTheCurrentCouponStopsAfterIt) {
    TArray_Mem_Desarr table = couponTable();
    Options o;
    o.onlyCurrent = true;
    const Discounted d = discount(table, descriptor(), 5, o);
    EXPECT_NEAR(d.value, 3 / std::pow(1.05, daysFrom(kCalculation, kMaturities[0]) / 365), 1e-10);
    EXPECT_EQ(table[2].Factor_Descuento, 0);
}

TEST_F(Discounting, CouponRangeKeepsTheCouponsMaturingInsideItBothEndsIncluded) {
    // Range: 1 March 2024 + 4 months = 1 July 2024 (coupon 1) to 1 July 2025 - 6 months =
    // 1 January 2025 (coupon 2); coupon 3 lies outside.
    TReg_descriptor des = descriptor();
    des.COD_CALC_TIR_D = QStringLiteral("RANGO");
    TArray_Mem_Desarr table = couponTable();
    const Discounted d = discount(table, des, 5, {});
    ASSERT_TRUE(d.result) << d.message.toStdString();
    const double expected = 3 / std::pow(1.05, daysFrom(kCalculation, kMaturities[0]) / 365) +
                            3 / std::pow(1.05, daysFrom(kCalculation, kMaturities[1]) / 365);
    EXPECT_NEAR(d.value, expected, 1e-10);
    EXPECT_EQ(table[3].Factor_Descuento, 0);
}

TEST_F(Discounting, ARateBelowMinus99Stops) {
    TArray_Mem_Desarr table = couponTable();
    const Discounted accepted = discount(table, descriptor(), -99, {});
    EXPECT_TRUE(accepted.result);
    EXPECT_NEAR(accepted.value,
                3 / std::pow(0.01, daysFrom(kCalculation, kMaturities[0]) / 365) +
                    3 / std::pow(0.01, daysFrom(kCalculation, kMaturities[1]) / 365) +
                    103 / std::pow(0.01, daysFrom(kCalculation, kMaturities[2]) / 365),
                1e-6);

    const Discounted refused = discount(table, descriptor(), -99.5, {});
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(refused.title, QStringLiteral("Calculo Descuento de Flujos"));
    EXPECT_EQ(refused.message, QStringLiteral("No se puede realizar calculo con una tasa de -99") +
                                   QLocale().decimalPoint() + QStringLiteral("5"));
}

TEST_F(Discounting, FailuresOfTheLookupsPassTheirMessagesOn) {
    TArray_Mem_Desarr table = couponTable();
    Options unknown;
    unknown.rate = "NADA";
    const Discounted noRate = discount(table, descriptor(), 5, unknown);
    EXPECT_FALSE(noRate.result);
    EXPECT_EQ(noRate.title, QStringLiteral("Obtener Tasa Base"));

    TReg_descriptor matured = descriptor();
    table[3].Fecha_Vcto = dmy(1, 2, 2024);  // the last coupon matured before the calculation date
    const Discounted noCoupon = discount(table, matured, 5, {});
    EXPECT_FALSE(noCoupon.result);
    EXPECT_EQ(noCoupon.title, QStringLiteral("Cupon vigente en Tabla de Desarrollo"));
}

// ---- Interest of a period --------------------------------------------------------------------------

struct Accrued {
    double interest = -1;
    QString title;
    QString message;
    bool result = false;
    QString realEstimated = QStringLiteral("R");
};

struct Period {
    TDateTime from = dmy(1, 3, 2024);
    TDateTime to = dmy(31, 5, 2024);  // 91 days
    double rate = 6;
    int dayBase = 365;
    const char* interestType = "C";
    int validity = 0;
    bool floating = false;
    bool limited = false;
    const char* series = "Z";  // no discount limit
};

Accrued accrue(const Period& p) {
    Accrued a;
    TReg_descriptor des = descriptor();
    des.SERIE = QString::fromLatin1(p.series);
    TRegistro_TasFlot floating;
    TRegistro_Fechas fechas;
    TArray_Mem_Desarr table = couponTable();
    Funciones_Valorizacion::Calcula_Interes(
        p.from, p.to, des, floating, fechas, table, p.floating, QStringLiteral("TC365"), p.rate, p.dayBase,
        QString::fromLatin1(p.interestType), 30, 100, QStringLiteral("EXACTOS"), QStringLiteral("CL"),
        p.validity, p.limited, QString(), QString(), a.realEstimated, a.interest, a.title, a.message,
        a.result);
    return a;
}

TEST_F(Discounting, InterestOfOnePeriodBySimpleOrCompoundFactor) {
    Period compound;
    EXPECT_NEAR(accrue(compound).interest, std::pow(1.06, 91.0 / 365) - 1, 1e-14);

    Period simple;
    simple.interestType = "S";
    simple.dayBase = 360;
    EXPECT_NEAR(accrue(simple).interest, 0.06 * 91 / 360, 1e-14);
}

TEST_F(Discounting, ARateValidFor30DaysSplitsA91DayPeriodInFour) {
    // Sub-periods of 30, 30, 30 and 1 days, each compounded on its own and their interests added.
    Period p;
    p.validity = 30;
    const Accrued a = accrue(p);
    ASSERT_TRUE(a.result) << a.message.toStdString();
    const double month = std::pow(1.06, 30.0 / 365) - 1;
    const double day = std::pow(1.06, 1.0 / 365) - 1;
    EXPECT_NEAR(a.interest, 3 * month + day, 1e-14);
    EXPECT_GT(std::fabs(a.interest - (std::pow(1.06, 91.0 / 365) - 1)), 1e-6);

    // A floating rate is read again where its value expires: a coupon without rate code reads 0.
    p.floating = true;
    const Accrued floating = accrue(p);
    ASSERT_TRUE(floating.result) << floating.message.toStdString();
    EXPECT_NEAR(floating.interest, month, 1e-14);

    // Without a split nothing needs reading again.
    p.validity = 0;
    EXPECT_TRUE(accrue(p).result);
}

TEST_F(Discounting, TheDiscountLimitReplacesTheRateWhereItApplies) {
    // 9 % exceeds the 8 % limit valid from 15 April: 45 days at 9 % and the remaining 46 at 8 %.
    Period p;
    p.series = "A";
    p.rate = 9;
    const Accrued a = accrue(p);
    ASSERT_TRUE(a.result) << a.message.toStdString();
    const double before = daysFrom(dmy(1, 3, 2024), dmy(15, 4, 2024));
    const double after = daysFrom(dmy(15, 4, 2024), dmy(31, 5, 2024));
    ASSERT_EQ(before + after, 91);
    EXPECT_NEAR(a.interest, (std::pow(1.09, before / 365) - 1) + (std::pow(1.08, after / 365) - 1), 1e-14);

    // Inside a period already limited the limit is not looked at again.
    p.limited = true;
    EXPECT_NEAR(accrue(p).interest, std::pow(1.09, 91.0 / 365) - 1, 1e-14);

    // A rate under the limit keeps the whole period.
    p.limited = false;
    p.rate = 7;
    EXPECT_NEAR(accrue(p).interest, std::pow(1.07, 91.0 / 365) - 1, 1e-14);
}

}  // namespace
