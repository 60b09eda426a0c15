// Recognition bonds and "CORA" against their formulas written out here from the demo's consumer
// price index and the demo rate definition "TIR" (365 days, compound, exact days). The demo stores
// the index at the end of each month from January to June 2024; being a monthly unit, its value at
// a date is the one stored for the end of the month before.

#include <gtest/gtest.h>

#include <cmath>

#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "support/ValuationMode.h"
#include "DemoBondFlows.h"
#include "valuation/entry/RateSearch.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using demo_bonds::roundHalfAwayFromZero;
using test::dmy;
using test::Outcome;

const double kIpcJanuary = 134.44;
const double kIpcApril = 136.47;
const double kIpcMay = 136.88;

class SpecialInstruments : public ::testing::Test {
  protected:
    void SetUp() override { test::startDemoUserSession(); }
    test::TestEnv env{test::TestEnv::WithDemoData};
};

struct Bond {
    double precio = -1, parUM = -1, par = -1, final = -1, presente = -1, tasa = -1;
    Outcome o;
};

Bond valueBR(TDateTime emision, TDateTime vencimiento, TDateTime calculo, double nominal, double tasa) {
    Bond b;
    Funciones_Valorizacion::Calculo_BR(emision, vencimiento, calculo, nominal, tasa, 0, 4, b.precio, b.parUM, b.par,
                                       b.final, b.presente, b.tasa, b.o.title, b.o.message, b.o.ok);
    return b;
}

TEST_F(SpecialInstruments, RecognitionBondCapitalisesFromTheEndOfTheMonthAfterIssue) {
    // Issued 15/01/2024: counts from 29/02/2024 (index of January). To maturity 15/03/2030: 6 years
    // and 1 month; to the calculation date 30/06/2024 (index of May): 4 months.
    const TDateTime calculo = dmy(30, 6, 2024);
    const TDateTime vencimiento = dmy(15, 3, 2030);
    const Bond b = valueBR(dmy(15, 1, 2024), vencimiento, calculo, 1000, 3.5);
    ASSERT_TRUE(b.o.ok) << b.o.message.toStdString();
    EXPECT_EQ(b.o.title, u"Valorización Bono"_s);

    const double indexation = kIpcMay / kIpcJanuary;
    const double finalValue = indexation * 1000 * std::pow(1.04, 6) * (1 + 4.0 / 12 / 100 * 1);
    const double factor = 1 + 4.0 / 12 / 100 * 4;
    const double par = indexation * 1000 * factor;
    const double days = vencimiento - calculo;
    const double ratio = roundHalfAwayFromZero(finalValue / std::pow(1.035, days / 365) / par, 6);
    EXPECT_NEAR(b.final, finalValue, 1e-9);
    EXPECT_NEAR(b.parUM, 1000 * factor, 1e-9);
    EXPECT_NEAR(b.par, par, 1e-9);
    EXPECT_NEAR(b.precio, ratio * 100, 1e-9);
    EXPECT_NEAR(b.presente, par * ratio, 1e-9);
    EXPECT_EQ(b.tasa, 3.5);
    EXPECT_EQ(DM_Global_Var().wValor_IPC_Calculo, kIpcMay);
}

TEST_F(SpecialInstruments, RecognitionBondBeforeItsShiftedIssueIsAtNominal) {
    // Issued 10/05/2024, it counts from 30/06/2024; valued on 31/05/2024.
    const Bond b = valueBR(dmy(10, 5, 2024), dmy(15, 3, 2030), dmy(31, 5, 2024), 1000, 3.5);
    ASSERT_TRUE(b.o.ok) << b.o.message.toStdString();
    EXPECT_EQ(b.par, 1000);
    EXPECT_EQ(b.parUM, 1000);
    EXPECT_EQ(DM_Global_Var().wValor_IPC_Calculo, kIpcApril);
}

TEST_F(SpecialInstruments, RecognitionBondWithoutIndexFails) {
    const Bond b = valueBR(dmy(15, 1, 2024), dmy(15, 3, 2030), dmy(30, 6, 2026), 1000, 3.5);
    EXPECT_FALSE(b.o.ok);
    // The value missing is May's, the index of a June date.
    EXPECT_EQ(b.o.message, u"¡No se encontró valor de IPC!\n vigente al 31/05/2026 (por Fecha Calculo)"_s);
}

// The demo's recognition bond AL65150330, issued in June 1985, counts from 31/07/1985 and takes the
// index of the month before: June's. Valued with the caches of a batch run or from the database,
// it reads the same months and gives the same figures.
TEST_F(SpecialInstruments, RecognitionBondReadsTheSameIndexMonthsFromCachesAndDatabase) {
    env.exec(
        u"INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda)"
        " VALUES ('IPC', 'BC', 'IPC', '1985-06-30', 50);"
        "INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda)"
        " VALUES ('IPC', 'BC', 'IPC', '1985-07-31', 60)"_s);
    const TDateTime calculo = dmy(31, 5, 2024);
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "caches" : "database");
        test::enterValuation(batch, calculo);
        const Bond b = valueBR(dmy(1, 6, 1985), dmy(15, 3, 2030), calculo, 1000, 3.5);
        ASSERT_TRUE(b.o.ok) << b.o.message.toStdString();
        EXPECT_EQ(DM_Global_Var().wValor_IPC_Calculo, kIpcApril);
        // Par in pesos over par in units is the indexation: April 2024 over June 1985.
        EXPECT_NEAR(b.par / b.parUM, kIpcApril / 50, 1e-12);
    }
    // Without June's index both fail naming the same month.
    env.exec(u"DELETE FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'IPC' AND Fecha_Paridad = '1985-06-30'"_s);
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "caches" : "database");
        test::enterValuation(batch, calculo);
        const Bond b = valueBR(dmy(1, 6, 1985), dmy(15, 3, 2030), calculo, 1000, 3.5);
        EXPECT_FALSE(b.o.ok);
        EXPECT_EQ(b.o.message, u"¡No se encontró valor de IPC!\n vigente al 30/06/1985 (por Fecha Emisión)"_s);
    }
}

TEST_F(SpecialInstruments, RecognitionBondRateFromTheInvestedAmount) {
    const TDateTime calculo = dmy(30, 6, 2024);
    const TDateTime vencimiento = dmy(15, 3, 2030);
    const double days = vencimiento - calculo;
    struct Case {
        double invested;
        bool ok;
    };
    for (const Case c : {Case{1100, true}, Case{20, false}}) {
        SCOPED_TRACE(c.invested);
        Bond b;
        b.par = 1200;
        b.final = 1500;
        b.o.ok = true;
        Funciones_Valorizacion::Calculo_TIR_BR(dmy(15, 1, 2024), vencimiento, calculo, 1000, 0, c.invested, 4,
                                               b.precio, b.par, b.final, b.presente, b.tasa, b.o.title, b.o.message,
                                               b.o.ok);
        EXPECT_NEAR(b.tasa, (std::pow(1500 / c.invested, 365 / days) - 1) * 100, 1e-9);
        EXPECT_EQ(b.presente, c.invested);
        ASSERT_EQ(b.o.ok, c.ok);
        if (c.ok) {
            EXPECT_NEAR(b.precio, roundHalfAwayFromZero(c.invested / 1200, 6) * 100, 1e-9);
        } else {
            EXPECT_EQ(b.o.title, u"Calculo_TIR_BR"_s);
            EXPECT_EQ(b.o.message,
                      u"No se pudo determinar una tasa para obtener el valor: 20\nRango de Tasas utilizado para la "
                      "busqueda \n     Limite Tasa Inferior: -29\n     Limite Tasa Superior: 50"_s);
        }
    }
    {
        SCOPED_TRACE("nothing invested");
        Bond b;
        b.o.ok = false;
        Funciones_Valorizacion::Calculo_TIR_BR(dmy(15, 1, 2024), vencimiento, calculo, 1000, 0, 0, 4, b.precio, b.par,
                                               b.final, b.presente, b.tasa, b.o.title, b.o.message, b.o.ok);
        EXPECT_EQ(b.tasa, -1);
        EXPECT_EQ(b.precio, -1);
        EXPECT_EQ(b.presente, -1);
        EXPECT_FALSE(b.o.ok);
    }
}

struct Cora {
    double par100 = 0, parUM = 0, porcentaje = 0, presente = 0;
    Outcome o;
};

Cora valueCora(TDateTime emision, TDateTime calculo, TDateTime vencimiento) {
    Cora c;
    Funciones_Valorizacion::CALCULO_PTE_CORA(u"E"_s, u"CORA"_s, u"S"_s, calculo, emision, vencimiento, u"TIR"_s, 10,
                                             1000000, 3, 4, 0, 0, 100, c.par100, c.parUM, c.porcentaje, c.presente,
                                             c.o.title, c.o.message, c.o.ok);
    return c;
}

TEST_F(SpecialInstruments, CoraAgainstItsFormula) {
    // Issued 29/02/2024 (index of January), valued 30/06/2024 (index of May, 122 days later),
    // maturing 28/02/2029: 5 whole years from issue; from the calculation date 4 years and 8 months.
    const TDateTime emision = dmy(29, 2, 2024);
    const TDateTime calculo = dmy(30, 6, 2024);
    const TDateTime vencimiento = dmy(28, 2, 2029);
    const Cora c = valueCora(emision, calculo, vencimiento);
    ASSERT_TRUE(c.o.ok) << c.o.message.toStdString();
    EXPECT_EQ(c.o.title, u"CALCULO PTE CORA"_s);

    const double ratio = kIpcMay / kIpcJanuary;
    const double d1 = calculo - emision;
    const double par100 = ratio * 100 + 3.0 / 365 * d1 + (ratio - 1) * 100 * 0.5 * 0.03 / 365 * d1;
    const double parUM = roundHalfAwayFromZero(par100 * 1000000 / 100, 2);
    const double realPar = kIpcJanuary / kIpcMay * parUM;
    const double n = 5;
    const double r1 = std::pow(1.03, 8.0 / 12);
    const double rPrg = (std::pow(ratio * r1, 1 / n) - 1) * 100;
    const double r = std::pow(1 + rPrg / 100, n);
    const double maturityUM = (100 * r + 3 * n + (3 * n / 2) * (r - 1)) / 100 * 1000000;
    const double discount = std::pow(std::pow(1.04, 1.0 / 365), vencimiento - calculo);
    const double percentage = roundHalfAwayFromZero(maturityUM / r / (discount * realPar), 4);

    EXPECT_NEAR(c.par100, par100, 1e-9);
    EXPECT_EQ(c.parUM, parUM);
    EXPECT_NEAR(c.porcentaje, percentage * 100, 1e-9);
    EXPECT_NEAR(c.presente, parUM * percentage, 1e-6);
}

TEST_F(SpecialInstruments, CoraWithoutIndexAtIssueFails) {
    const Cora c = valueCora(dmy(15, 3, 2023), dmy(30, 6, 2024), dmy(31, 1, 2029));
    EXPECT_FALSE(c.o.ok);
    EXPECT_EQ(c.o.message, u"¡No se encontró valor de IPC !\n Vigente al 15/03/2023 (por Fecha Emisión )"_s);
}

}  // namespace
