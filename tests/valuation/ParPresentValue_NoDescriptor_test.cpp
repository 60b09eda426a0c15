// unity-build: separate (its file-local names repeat those of a file beside it)
// Par and present values of instruments without descriptor (a single-coupon table), checked
// against hand computations of the coupon discounted or the balance accrued at the rate in force.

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

// Par code: simple interest on 365 days by definition (the balance routine uses the coupon's own
// 360-day base instead). Present-value code: compound on 365 days.
const char* const kRates = R"(
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TSIM', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TPTE', 'T', 'CL');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('TSIM', 365, 'S', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('TPTE', 365, 'C', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_CONVER VALUES ('TSIM', 'E', 12, 'V', 100, NULL);
INSERT INTO YQ_FIN_TASA_CONVER VALUES ('TPTE', 'E', 12, 'V', 100, NULL);
)";

// A deposit of 100 issued 01/01/2021 at 4 %, paying 104 on 01/01/2022; valued 15/06/2021, 165 days
// after issue and 200 before maturity.
const TDateTime kEmision = dmy(1, 1, 2021);
const TDateTime kVcto = dmy(1, 1, 2022);
const TDateTime kCalculo = dmy(15, 6, 2021);
const double kDiasDesdeEmision = 165;
const double kDiasAlVcto = 200;
const double kNominales = 1000;  // value in UM = 10 x value per base

double simple365(double rate, double days) {
    return 1 + rate / 100 * days / 365;
}
double compound365(double rate, double days) {
    return std::pow(1 + rate / 100, days / 365);
}

struct Outcome {
    double perBase = -1;  // -1: not written
    double um = -1;
    double porcentaje = -1;
    double impuesto = 0;
    QString title;
    QString message;
    bool ok = false;
};

class ParPresentValueNoDescriptor : public test::DbTest {
  protected:
    void SetUp() override {
        env.exec(kRates);
        table.lastCoupon = 1;
        des.CODIGO_EMISOR = QStringLiteral("BCO");
        des.CODIGO_INSTRUMENTO = QStringLiteral("DPF");
        des.TASA_EMISION = 4;
        des.TASA_VALOR_PAR = QStringLiteral("TSIM");
        des.TASA_VALOR_PTE = QStringLiteral("TPTE");
        des.NRO_CUPONES = 1;
        des.BASE_ORIGINAL = 100;
        des.BASE_CONVERSION = 100;
        table.resize(2);
        TRegArrayMemDesarr& c = table[1];
        c.Nro_Cupon = 1;
        c.Fecha_Vcto_Anterior = kEmision;
        c.Fecha_Vcto = kVcto;
        c.Interes = 4;
        c.Amortizacion = 100;
        c.Valor_Cupon = 104;
        c.Valor_Cupon_Original = 104;
        c.Dias_Base_PAR = 360;
        c.Valor_Tasa = 7;
        c.Tasa_Flujo = 9;
        formulaPar.Codigo_Formula = QStringLiteral("FPAR");
        formulaPar.Valoriza_Sobre = QStringLiteral("FLUFUT");
        formulaPte.Codigo_Formula = QStringLiteral("FPTE");
        formulaPte.Valoriza_Sobre = QStringLiteral("FLUFUT");
    }

    TRegistro_Fechas fechas(TDateTime calculo) const {
        TRegistro_Fechas f;
        f.Fecha_Calculo = calculo;
        f.Fecha_Emision = kEmision;
        f.Fecha_Vencimiento = kVcto;
        f.Fecha_Compra = kEmision;
        return f;
    }

    Outcome par(TDateTime calculo = kCalculo) {
        Outcome o;
        Valor_PAR(formulaPar, formulaPte, QStringLiteral("U"), table, QStringLiteral("DPF-1"), des,
                  kNominales, fechas(calculo), true, QString(), QString(), QString(), o.perBase, o.um,
                  o.impuesto, o.title, o.message, o.ok);
        return o;
    }

    Outcome pte(double tasa, double parUM, const QString& llamadoPor = {}) {
        Outcome o;
        Valor_PTE(formulaPar, formulaPte, QStringLiteral("U"), table, QStringLiteral("DPF-1"), des, tasa, 0,
                  fechas(kCalculo), kNominales, 0, parUM, true, false, llamadoPor, QString(), QString(), 0, 0,
                  QString(), o.perBase, o.um, o.porcentaje, o.impuesto, o.title, o.message, o.ok);
        return o;
    }

    TReg_descriptor des;
    TArray_Mem_Desarr table;
    TRegFormulaPAR formulaPar;
    TRegFormulaTIR formulaPte;
};

struct ParCase {
    const char* why;
    const char* utilizaTasa;
    const char* valorizaSobre;
    TDateTime calculo;
    double expected;  // per base
};

TEST_F(ParPresentValueNoDescriptor, ParUsesTheIssueRateOrTheFirstCouponsRateAndWritesOnlyTheValueInUM) {
    const std::vector<ParCase> cases = {
        {"flows at the issue rate under the par code", "", "FLUFUT", kCalculo,
         104 / simple365(4, kDiasAlVcto)},
        {"floating without accumulation: the coupon's Valor_Tasa", "TASFLOT", "FLUFUT", kCalculo,
         104 / simple365(7, kDiasAlVcto)},
        {"balance at the issue rate on the coupon's 360-day base", "", "SALINSOL", kCalculo,
         100 * (1 + 0.04 * kDiasDesdeEmision / 360)},
        {"before issue: the flows at the issue date", "", "FLUFUT", dmy(1, 10, 2020),
         104 / simple365(4, 365)},
    };
    for (const ParCase& c : cases) {
        SCOPED_TRACE(c.why);
        formulaPar.Cod_Utiliza_tasa = QString::fromLatin1(c.utilizaTasa);
        formulaPar.Valoriza_Sobre = QString::fromLatin1(c.valorizaSobre);
        const Outcome o = par(c.calculo);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(o.um, kNominales * c.expected / 100, 1e-8);
        EXPECT_EQ(o.perBase, -1);
    }
}

struct FinalNominalCase {
    const char* why;
    const char* tipoNominales;
    TDateTime calculo;
    double factorCorreccion;   // the loader's correction factor, 1 when none
    const char* cuponOriginal;  // sValor_Cupon_Original
    double expectedUM;
};

TEST_F(ParPresentValueNoDescriptor, ParOnTheBalanceInFinalNominalsAccruesToTheNominalAtMaturity) {
    // A deposit of 150,000,000 in final nominals (it pays 150,000,000), issued 10/05/2024 at 5.64 %
    // compound on 365 days, due 16/01/2025: 251 days, so its single coupon's interest is
    // 1.0564^(251/365) - 1. Valued 28/06/2024, 49 days after issue and 202 before maturity, its par
    // is the nominal discounted over the 202 days: 150,000,000 / 1.0564^(202/365) = 145,513,752.05
    // (not 150,000,000 x 1.0564^(49/365) = 151,108,933.06, more than it pays). In initial nominals
    // the same coupon accrues on the nominal itself.
    const TDateTime emision = dmy(10, 5, 2024);
    const TDateTime vcto = dmy(16, 1, 2025);
    const TDateTime cierre = dmy(28, 6, 2024);
    const double nominales = 150000000;
    const double F = compound365(5.64, 251);
    des.TASA_VALOR_PAR = QStringLiteral("TPTE");
    des.TASA_EMISION = 5.64;
    formulaPar.Valoriza_Sobre = QStringLiteral("SALINSOL");

    const std::vector<FinalNominalCase> cases = {
        {"between issue and maturity", "F", cierre, 1, "", 145513752.05},
        {"at maturity it is what it pays", "F", vcto, 1, "", nominales},
        {"before issue: the value at issue", "F", dmy(1, 5, 2024), 1, "", nominales / F},
        {"initial nominals are unchanged", "I", cierre, 1, "", 151108933.06},
        // The correction factor already lifts the balance; the interest it divides by is the one
        // before the factor, so at maturity it pays the nominal times the factor...
        {"corrected by 1.02, at maturity", "F", vcto, 1.02, "", nominales * 1.02},
        // ...and asked without the factor, the nominal.
        {"corrected by 1.02, original amounts at maturity", "F", vcto, 1.02, "S", nominales},
    };
    for (const FinalNominalCase& c : cases) {
        SCOPED_TRACE(c.why);
        des.TIPO_NOMINALES = QString::fromLatin1(c.tipoNominales);
        TRegArrayMemDesarr& cupon = table[1];
        cupon.Fecha_Vcto_Anterior = emision;
        cupon.Fecha_Vcto = vcto;
        cupon.Dias_Base_PAR = 365;
        cupon.Interes_Original = (F - 1) * 100;
        cupon.Interes = cupon.Interes_Original * c.factorCorreccion;
        cupon.Factor_Varcam = c.factorCorreccion;
        TRegistro_Fechas f;
        f.Fecha_Calculo = c.calculo;
        f.Fecha_Emision = emision;
        f.Fecha_Vencimiento = vcto;
        f.Fecha_Compra = emision;
        Outcome o;
        Valor_PAR(formulaPar, formulaPte, QStringLiteral("U"), table, QStringLiteral("DPF-2"), des, nominales,
                  f, true, QString(), QString::fromLatin1(c.cuponOriginal), QString(), o.perBase, o.um, o.impuesto,
                  o.title, o.message, o.ok);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(o.um, c.expectedUM, 0.005);
    }
}

struct PteCase {
    const char* why;
    const char* utilizaTasa;
    const char* valorizaSobre;
    double expected;  // per base
};

TEST_F(ParPresentValueNoDescriptor, PresentValueUsesTheGivenRateOrTheFirstCouponsFlowRate) {
    const double parUM = 1012.345678;
    const std::vector<PteCase> cases = {
        {"flows at the given rate under the present-value code", "", "FLUFUT",
         104 / compound365(5, kDiasAlVcto)},
        {"floating without accumulation: the coupon's Tasa_Flujo", "TASFLOT", "FLUFUT",
         104 / compound365(9, kDiasAlVcto)},
        {"balance at the given rate on the coupon's 360-day base", "", "SALINSOL",
         100 * std::pow(1.05, kDiasDesdeEmision / 360)},
    };
    for (const PteCase& c : cases) {
        SCOPED_TRACE(c.why);
        formulaPte.Cod_Utiliza_tasa = QString::fromLatin1(c.utilizaTasa);
        formulaPte.Valoriza_Sobre = QString::fromLatin1(c.valorizaSobre);
        const Outcome o = pte(5, parUM);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        const double um = kNominales * c.expected / 100;
        EXPECT_NEAR(o.um, um, 1e-8);
        EXPECT_NEAR(o.porcentaje, core::RoundHalfAway(um / parUM, 4) * 100, 1e-9);
        EXPECT_EQ(o.perBase, -1);
    }
}

TEST_F(ParPresentValueNoDescriptor, MarginParametersFromDatabaseOrCacheReplaceTheGivenRate) {
    env.exec(
        "INSERT INTO YQ_FIN_MET_PMARGEN (Cod_Formula, Fecha_Desde, Operacion) VALUES ('FPTE', '2000-01-01', "
        "'+')");
    for (const char* proceso : {"", "SI"}) {
        SCOPED_TRACE(std::string("sValorizacion_Proceso '") + proceso + "'");
        DM_Global_Var().sValorizacion_Proceso = QString::fromLatin1(proceso);
        // Without application dates every coupon's margin rate is 0, and it replaces the given 5 %.
        const Outcome o = pte(5, 1000);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(o.um, 10 * 104.0, 1e-8);

        const Outcome search = pte(5, 1000, QStringLiteral("TIR"));
        ASSERT_TRUE(search.ok) << search.message.toStdString();
        EXPECT_NEAR(search.um, 10 * 104 / compound365(5, kDiasAlVcto), 1e-8);
    }
}

TEST_F(ParPresentValueNoDescriptor, FloatingWithAccumulationCompoundsEachFormulasSpreadDayByDay) {
    // Spread-only formulas: the par formula's 3.65 on a simple 365-day base earns 0.01 % a day, the
    // present-value formula's 5.4 on a simple 360-day base 0.015 % a day; amounts of the position's
    // currency are rounded half away from zero to 2 decimals every day, from the day after issue to
    // the valuation date. (Over this range of amounts neither rate meets a half cent exactly, so the
    // figures do not hang on how a tie is represented.)
    env.exec(R"(
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('SPR365', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('SPR360', 'T', 'CL');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('SPR365', 365, 'S', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('SPR360', 360, 'S', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_SYS_MON_REDON VALUES ('CLP', '2000-01-01', 'R', 2);
INSERT INTO YQ_SYS_ID_DIR VALUES ('BCO', 1, 'Casa matriz', 'CL', '2000-01-01', NULL, NULL);
)");
    des.UNIDAD_MON = QStringLiteral("CLP");
    des.TASA_VALOR_PAR = QStringLiteral("SPR365");
    des.TASA_VALOR_PTE = QStringLiteral("SPR360");
    formulaPar.Cod_Utiliza_tasa = QStringLiteral("TASFLOT");
    formulaPar.Valoriza_Acumulado = QStringLiteral("S");
    formulaPar.Spread_Operacion = QStringLiteral("+");
    formulaPar.Spread_Factor = 3.65;
    formulaPar.Dias_Habiles = QStringLiteral("N");
    formulaPte.Cod_Utiliza_tasa = QStringLiteral("TASFLOT");
    formulaPte.Valoriza_Acumulado = QStringLiteral("S");
    formulaPte.Spread_Operacion = QStringLiteral("+");
    formulaPte.Spread_Factor = 5.4;
    formulaPte.Dias_Habiles = QStringLiteral("N");

    const auto accumulated = [](double dailyPercent) {
        const auto round2 = [](double x) { return core::RoundHalfAway(x, 2); };
        double amount = kNominales;
        for (int day = 1; day <= kDiasDesdeEmision; ++day) {
            amount = round2(amount + round2(amount * dailyPercent / 100));
        }
        return amount;
    };

    const Outcome p = par();
    ASSERT_TRUE(p.ok) << p.message.toStdString();
    EXPECT_NEAR(p.um, accumulated(3.65 / 365), 1e-9);
    EXPECT_EQ(p.perBase, -1);

    const Outcome v = pte(5, p.um);
    ASSERT_TRUE(v.ok) << v.message.toStdString();
    EXPECT_NEAR(v.um, accumulated(5.4 / 360), 1e-9);
    EXPECT_EQ(v.perBase, -1);
    EXPECT_NEAR(v.porcentaje, core::RoundHalfAway(v.um / p.um, 4) * 100, 1e-9);
}

}  // namespace
