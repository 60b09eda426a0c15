// The margin method's discount rate of each coupon, checked against the rule of each case: which
// coupons get a rate, from which source, how the two legs are adjusted and combined.

#include <gtest/gtest.h>

#include <vector>

#include "core/DateTime.h"
#include "session/DM_Variables_Menu.h"
#include "support/CouponTables.h"
#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/engine/DiscountRates.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;
using test::Outcome;

// Six semiannual coupons from 1 January 2023 to 1 January 2026 of a bond whose effective issue
// rate is 4.50 %, valued on 15 March 2024: coupons 1 and 2 have matured, coupon 3 runs from
// 1 January to 1 July 2024. BONO is quoted by BOLSA on the start of each later coupon period.
class DiscountRates : public test::DbTest {
  protected:
    void SetUp() override {
        env.exec(
            u"INSERT INTO YQ_SYS_TRATAM VALUES ('INIPER', 0, 'DIA', 'N', 'D', 'FECINIPER', 'CL', 0, 'N');"
            u"INSERT INTO YQ_SYS_TRATAM VALUES ('CALC', 0, 'DIA', 'N', 'D', 'FECCALC', 'CL', 0, 'N');"
            u"INSERT INTO YQ_SYS_TRATAM VALUES ('VALORFECHA', 0, 'DIA', 'N', 'D', 'FECCALC', 'CL', 0, 'N');"
            u"INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO', '2024-01-01', 'BOLSA', 3.10, 'TIR');"
            u"INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO', '2024-07-01', 'BOLSA', 3.20, 'TIR');"
            u"INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO', '2025-01-01', 'BOLSA', 3.30, 'TIR');"
            u"INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO', '2025-07-01', 'BOLSA', 3.40, 'TIR')"_s);
        DM_Variables_Menu().Max_Nro_Cupones = 6;
        table = test::couponDates(dmy(1, 1, 2023), 6, 6);
        for (TRegArrayMemDesarr& coupon : table) {
            coupon.Tasa_de_Descuento = 99;  // what an earlier call left
        }
        des.CODIGO_EMISOR = u"EMISOR"_s;
        des.CODIGO_INSTRUMENTO = u"BE"_s;
        des.TASA_EFECTIVA = 4.5;
        des.NRO_CUPONES = 6;
        des.PERIODO_PAGO = 6;
        fechas.Fecha_Calculo = dmy(15, 3, 2024);
        fechas.Fecha_Calculo_Original = fechas.Fecha_Calculo;
        fechas.Fecha_Emision = dmy(1, 1, 2023);
        fechas.Fecha_Compra = dmy(1, 1, 2023);
        fechas.Fecha_Vencimiento = dmy(1, 1, 2026);
        fechas.Fecha_Parametro = dmy(1, 1, 2020);
        margen.Redondeo_Truncado = u"R"_s;
        margen.Numero_Decimales = 4;
    }

    Outcome select() {
        Outcome o;
        QString origin = u"BOLSA"_s;
        QString kind = u"TASAMERC"_s;
        Funciones_Valorizacion::Calcula_Tasa_Descuento(margen, u"S"_s, table, u"BONO"_s, des, fechas, 1000, false, 0,
                                                       2.35, 0.40, origin, kind, o.title, o.message, o.ok);
        return o;
    }

    // Leg 1 the market rate at the start of each coupon's period, plus 0.75 of leg 2.
    void marketRatePlusMargin() {
        margen.Fecha_Aplica_1 = u"INIPER"_s;
        margen.Cod_Valor1 = u"TIRMERC"_s;
        margen.Cod_Valor2 = u"CONSTANTE"_s;
        margen.Constante_2 = 0.75;
        margen.Operacion = u"+"_s;
    }

    void expectRates(const std::vector<double>& rates) {
        for (int k = 1; k <= 6; ++k) {
            EXPECT_NEAR(table[k].Tasa_de_Descuento, rates[k - 1], 1e-12) << "coupon " << k;
            EXPECT_EQ(table[k].Valor_Tasa_Descuento, table[k].Tasa_de_Descuento) << "coupon " << k;
        }
    }

    TRegParamMargen margen;
    TArray_Mem_Desarr table;
    TReg_descriptor des;
    TRegistro_Fechas fechas;
};

TEST_F(DiscountRates, ADateThatFollowsEachCouponGivesEachItsOwnRate) {
    // The market rate at the start of each unmatured coupon's period plus 0.75; matured coupons 0.
    marketRatePlusMargin();
    const Outcome o = select();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    expectRates({0, 0, 3.85, 3.95, 4.05, 4.15});
    EXPECT_EQ(fechas.Fecha_Inic_Periodo, dmy(1, 7, 2025));
}

TEST_F(DiscountRates, CompanyThatValuesAtTheProcessDateMovesTheCalculationDate) {
    // "TASA_FPROC": the original calculation date, 2 January 2025, leaves coupons 5 and 6.
    env.exec(u"INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CORDILLERA', 'TASA_FPROC')"_s);
    DM_Variables_Menu().sEmpresa_Usuario = u"CORDILLERA"_s;
    fechas.Fecha_Calculo_Original = dmy(2, 1, 2025);
    marketRatePlusMargin();
    const Outcome o = select();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    expectRates({0, 0, 0, 0, 4.05, 4.15});
    EXPECT_EQ(fechas.Fecha_Calculo, dmy(2, 1, 2025));
}

TEST_F(DiscountRates, FloatingSeriesApplyEachCouponsOwnFlowOperation) {
    // Leg 1's curve rate (none read here: 0) combined with each coupon's flow rate by the coupon's
    // operation, on the percent base and rounding of TAB; the legs' combination is replaced.
    env.exec(u"INSERT INTO YQ_FIN_TASA_CONVER VALUES ('TAB', 'N', 6, 'V', 100, NULL);"
             u"INSERT INTO YQ_SYS_MON_REDON VALUES ('TAB', '2000-01-01', 'R', 4)"_s);
    des.TASA_FLOTANTE = u"S"_s;
    for (int k = 1; k <= 6; ++k) {
        table[k].Tasa_Flujo = 0.1 * k;
        table[k].Operacion = u"+"_s;
    }
    marketRatePlusMargin();
    margen.Tasa_Base_1 = u"TAB"_s;
    margen.Aplica_Flujo_1 = u"S"_s;
    const Outcome o = select();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    expectRates({0, 0, 0.3, 0.4, 0.5, 0.6});
}

TEST_F(DiscountRates, ConvertedLegBecomesTheRate) {
    // Both forms alike: the effective rate comes through unchanged, now as the discount rate.
    env.exec(u"INSERT INTO YQ_FIN_TASA_CONVER VALUES ('TIR', 'E', 12, 'V', 100, NULL);"
             u"INSERT INTO YQ_FIN_TASA_CONVER VALUES ('TIR2', 'E', 12, 'V', 100, NULL)"_s);
    margen.Fecha_Aplica_1 = u"CALC"_s;
    margen.Cod_Valor1 = u"TIREMI"_s;
    margen.Tasa_Base_1 = u"TIR"_s;
    margen.Tasa_Conversion_1 = u"TIR2"_s;
    const Outcome o = select();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    expectRates(std::vector<double>(6, 4.5));
}

TEST_F(DiscountRates, TheSameDateForEveryCouponComputesOnceAndWritesEveryCoupon) {
    // The effective rate plus 0.75, computed at coupon 3; coupon 4 asks for the same date, so
    // every coupon of the table, the matured ones too, takes 5.25.
    margen.Fecha_Aplica_1 = u"CALC"_s;
    margen.Cod_Valor1 = u"TIREMI"_s;
    margen.Cod_Valor2 = u"CONSTANTE"_s;
    margen.Constante_2 = 0.75;
    margen.Operacion = u"+"_s;
    const Outcome o = select();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    expectRates({5.25, 5.25, 5.25, 5.25, 5.25, 5.25});
}

TEST_F(DiscountRates, SourcesAdjustmentsAndCombinations) {
    env.exec(u"INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO', '2024-03-15', 'BOLSA', 3.05, 'TIR')"_s);
    struct Case {
        const char* why;
        const char* fecha1;
        const char* valor1;
        double constante1;
        const char* operacion1;
        const char* valor2;
        const char* operacion;
        double rate;  // of every coupon, computed once
    };
    const Case cases[] = {
        // No application date and no reference term: nothing changes at the first coupon.
        {"no dates", "", "TIREMI", 0, "", "CONSTANTE", "+", 0},
        // A source alone sets only its leg's value, not the rate.
        {"effective rate alone", "CALC", "TIREMI", 0, "", "", "", 0},
        {"purchase rate minus the spread", "CALC", "TIRCOMP", 0, "", "SPREAD_OPE", "-", 2.35 - 0.40},
        {"leg 1 adjusted by its constant", "CALC", "TIREMI", 2, "*", "", "", 9},
        {"adjusted leg 1 then combined", "CALC", "TIREMI", 2, "*", "SPREAD_OPE", "+", 9.40},
        {"larger of two legs", "CALC", "TIRCOMP", 0, "", "TIREMI", ">", 4.5},
        // The market rate at the date of the parameters: none there, so the purchase rate.
        {"market rate at the parameters' date", "VALORFECHA", "TIRMERC", 0, "", "", "", 2.35},
        // The market rate quoted at the application date, plus leg 2's constant 0.
        {"market rate at its date", "CALC", "TASAMERC", 0, "", "CONSTANTE", "+", 3.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        margen.Fecha_Aplica_1 = QString::fromLatin1(c.fecha1);
        margen.Cod_Valor1 = QString::fromLatin1(c.valor1);
        margen.Constante_1 = c.constante1;
        margen.Operacion_1 = QString::fromLatin1(c.operacion1);
        margen.Cod_Valor2 = QString::fromLatin1(c.valor2);
        margen.Operacion = QString::fromLatin1(c.operacion);
        const Outcome o = select();
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        expectRates(std::vector<double>(6, c.rate));
    }
}

TEST_F(DiscountRates, MissingSourcesStopWithTheirMessages) {
    margen.Fecha_Aplica_1 = u"CALC"_s;
    struct Case {
        const char* valor1;
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        {"TIRMERC", "Tasa Descuento",
         "TIRMERC: No se encontró Tasa de Mercado para : Nemotecnico : BONO Con Fecha   : 15/03/2024"},
        {"TIRINSTRUM", "Tasa Descuento",
         "TIRINSTRUM: No se encontró Tasa por Instrumento para : Instrumento : BE Nemotecnico : BONO Con Fecha  "
         " : 15/03/2024"},
        // The duration loads the series again, and this one has no descriptor.
        {"TIRDURA", "Lectura de Descriptor", "No existe descriptor para: EMISOR - BE - "},
        // The residual capital of a descriptor without a conversion base.
        {"TIRCAPRES", "Valuación", "Base Conversión de Instrumento no puede ser igual a cero"},
        // The ticker has no bands of its own at the application date.
        {"TIRPLANEM", "Valor Tasa Tramo : ", "No se encontro valor para: BONO\nCon Fecha 15/03/2024 para 657 días"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valor1);
        margen.Cod_Valor1 = QString::fromLatin1(c.valor1);
        const Outcome o = select();
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, QString::fromUtf8(c.title));
        EXPECT_EQ(o.message, QString::fromUtf8(c.message));
    }
    // The missing published rate names the base rate and the application date.
    margen.Cod_Valor1 = u"TASA"_s;
    margen.Tasa_Base_1 = u"TAB30"_s;
    const Outcome o = select();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, u"Tasa Descuento"_s);
    EXPECT_EQ(o.message, u"TASA: No se encontró Tasa :'TAB30' Con Fecha   : 15/03/2024"_s);
}

}  // namespace
