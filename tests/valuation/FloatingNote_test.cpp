// The demo floating-rate note BEST-G (TAB 180 days + 0.40 %, four semiannual coupons of a base of
// 1,000,000, the capital with the last) values through the entry on Friday 28 June 2024: its first
// coupon from the January fixing, the later ones projected on the TAB curve, each coupon's
// interest from its own rate on 365 compound days.

#include <gtest/gtest.h>

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "valuation/engine/DiscountRates.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;
using test::Outcome;

double round4(double x) {
    return std::round(x * 1e4) / 1e4;
}

class FloatingNote : public ::testing::Test {
  protected:
    test::TestEnv env{test::TestEnv::WithDemoData};
    TRegistro_Valoriza_In in;
    TRegistro_Valoriza_Out out;

    // 100,000,000 pesos of nominal bought at issue, on 15 January 2024.
    void SetUp() override {
        DM_Global_Var().dfecha_hora = dmy(28, 6, 2024) + 0.75;
        in.Tipo_Instrumento = u"S"_s;
        in.sEmisor = u"BESTADO"_s;
        in.sInstrumento = u"BB"_s;
        in.sSerie = u"G"_s;
        in.Nemotecnico = in.Nemotecnico_Original = u"BEST-G"_s;
        in.dTasaEmision = 0.40;
        in.sUnidadMonetaria = u"CLP"_s;
        in.sMoneda_Conversion = u"CLP"_s;
        in.sTipoNominales = u"F"_s;
        in.dFechaEmision = dmy(15, 1, 2024);
        in.dFechaVencimiento = dmy(15, 1, 2026);
        in.dFechaCompra = in.dFechaPago = dmy(15, 1, 2024);
        in.dFechaCalculo = in.dFechaCalculoOriginal = dmy(28, 6, 2024);
        in.Proceso_Valuacion = u"MERCADO"_s;
        in.Empresa = u"CORDILLERA"_s;
        in.Transaccion = u"CRF"_s;
        in.Folio_Interno = u"9002"_s;
        in.Item_OMD = 1;
        in.Tasa_Compra = 6.0;
        out.Nominales = 100000000;
        out.TasaCalculo = 6.0;
    }
};

TEST_F(FloatingNote, CouponsTakeTheirRatesFromTheFixingAndTheCurve) {
    in.Valoriza_Par_Pte = u"PAR"_s;
    Outcome o;
    Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
    const TArray_Mem_Desarr& t = out.Array_Mem_Desarr;
    ASSERT_GE(t.size(), 5u);

    // Coupon 1 fixed on Thursday 11 January (two business days before the start) at 7.32: TAB + 0.40
    // on 360 simple days, as the par rate's 365 compound days, four decimals.
    EXPECT_EQ(t[1].Fecha_Tasa, dmy(11, 1, 2024));
    EXPECT_NEAR(t[1].Valor_Tasa, round4((std::pow(1 + 7.72 / 360 / 100, 365) - 1) * 100), 1e-9);
    // The later coupons fix after the calculation date: projected on the curve (5.12 % to 5.58 %)
    // plus the margin.
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(t[i].Real_Estimado, u"CURVAS"_s) << i;
        EXPECT_GT(t[i].Valor_Tasa, 5.0) << i;
        EXPECT_LT(t[i].Valor_Tasa, 6.5) << i;
    }

    const TDateTime maturities[] = {dmy(15, 1, 2024), dmy(15, 7, 2024), dmy(15, 1, 2025), dmy(15, 7, 2025),
                                    dmy(15, 1, 2026)};
    const double amortisation[] = {0, 0, 0, 1000000};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const double days = maturities[i] - maturities[i - 1];
        const double interest = round4((std::pow(1 + t[i].Valor_Tasa / 100, days / 365) - 1) * 1000000);
        EXPECT_EQ(t[i].Fecha_Vcto, maturities[i]);
        EXPECT_NEAR(t[i].Interes, interest, 1e-6);
        EXPECT_NEAR(t[i].Amortizacion, amortisation[i - 1], 1e-9);
        EXPECT_NEAR(t[i].Valor_Cupon, interest + amortisation[i - 1], 1e-6);
        EXPECT_NEAR(t[i].Saldo_Insoluto, i < 4 ? 1000000 : 0, 1e-9);
    }
}

// Every column the floating-rate table fills, to the last digit, so that a restructuring of its
// computation shows any change.
TEST_F(FloatingNote, TheWholeTableToTheLastDigit) {
    in.Valoriza_Par_Pte = u"PAR"_s;
    Outcome o;
    Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
    QStringList rows;
    for (int i = 1; i <= 4; ++i) {
        const TRegArrayMemDesarr& c = out.Array_Mem_Desarr[i];
        QStringList row = {c.Real_Estimado, QString::number(c.Dias_Base_PAR)};
        for (const double x :
             {c.Fecha_Tasa, c.Valor_Tasa, c.Tasa_Flujo, c.Capitalizado_Cupon,
              c.Saldo_insoluto_Sin_Capitalizaciones, c.Capitalizado, c.Saldo_Insoluto, c.Interes,
              c.Amortizacion, c.Valor_Cupon, c.Amortizaciones_Segun_Fecha_de_Compra,
              c.Saldo_Insoluto_Segun_Fecha_de_Compra, c.Capitalizado_Segun_Fecha_de_Compra,
              c.Capitalizado_Entre_Compra_y_Calculo, c.Amortizaciones_de_Capitalizado_Entre_Compra_y_Calculo,
              c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado}) {
            row << QString::number(x, 'g', 17);
        }
        rows << row.join(u'|');
    }
    // Real/estimated, base days, rate date, rate, flow rate, capitalised (coupon, accumulated), balances,
    // interest, amortisation, coupon, then the columns at purchase and between purchase and calculation.
    const QStringList expected = {
        u"CURVAS|365|45302|8.1408000000000005|7.3200000000000003|0|1000000|0|1000000|39796.2048|0|39796.2048|0|1000000|0|0|0|0"_s,
        u"CURVAS|365|0|5.5322080482221594|5.132208048222159|0|1000000|0|1000000|27516.052299999999|0|27516.052299999999|0|1000000|0|0|0|0"_s,
        u"CURVAS|365|0|5.3140674445761933|4.9140674445761929|0|1000000|0|1000000|26008.085800000001|0|26008.085800000001|0|1000000|0|0|0|0"_s,
        u"CURVAS|365|0|5.3508035757136865|4.9508035757136861|0|0|0|0|26625.290099999998|1000000|1026625.2901|1000000|0|0|0|0|0"_s,
    };
    EXPECT_EQ(rows, expected) << rows.join(u'\n').toStdString();
}

TEST_F(FloatingNote, ValuesThroughTheEntryAtTheDemoDay) {
    in.Valoriza_Par_Pte = u"VAL"_s;
    Outcome o;
    Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
    // Discounted at a positive rate: above the balance owed and below the flows still to come.
    double flows = 0;
    for (int i = 1; i <= 4; ++i) {
        flows += out.Array_Mem_Desarr[i].Valor_Cupon * 100;  // 100 units of the base of 1,000,000
    }
    EXPECT_GT(out.ValorInvertidoMC, 100000000);
    EXPECT_LT(out.ValorInvertidoMC, flows);
}

// The implied futures of a note bought on the demo day: one margin over every coupon's basic rate
// meets the purchase value, and the dearer the purchase, the smaller the margin.
TEST_F(FloatingNote, ImpliedFuturesAddOneMarginToEveryCoupon) {
    in.dFechaCompra = in.dFechaPago = in.dFechaCalculo;
    in.Valoriza_Par_Pte = u"PAR"_s;
    Outcome o;
    Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
    TRegFormulaPAR formulaPar;
    TRegFormulaTIR formulaTir;
    DM_FuncionesMemory().carga_parametros_formulas_Mem(out.RegDes.COD_CALC_PAR_D, out.RegDes.COD_CALC_TIR_D,
                                                       formulaPar, o.ok, o.message, o.title, formulaTir);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = fechas.Fecha_Calculo_Original = in.dFechaCalculo;
    fechas.Fecha_Compra = fechas.Fecha_Pago = in.dFechaCompra;
    fechas.Fecha_Emision = in.dFechaEmision;
    fechas.Fecha_Vencimiento = in.dFechaVencimiento;
    TArray_Mem_Desarr table;
    QString origin;
    Outcome f;
    std::vector<double> margins;
    for (const double amount : {99000000.0, 101000000.0}) {
        SCOPED_TRACE(amount);
        table = out.Array_Mem_Desarr;
        Funciones_Valorizacion::Calcula_Tasa_Descuento_Futuro_Imp(formulaPar, formulaTir, u"S"_s, table,
                                                                  in.Nemotecnico, out.RegDes, fechas, out.Nominales,
                                                                  false, amount, origin, f.title, f.message, f.ok);
        ASSERT_TRUE(f.ok) << f.title.toStdString() << ": " << f.message.toStdString();
        const double margin = table[1].Tasa_Riesgo - table[1].Tasa_Basica;
        for (int k = 1; k <= 4; ++k) {
            EXPECT_NEAR(table[k].Tasa_Riesgo - table[k].Tasa_Basica, margin, 1e-9) << k;
            EXPECT_EQ(table[k].Tasa_de_Descuento, table[k].Tasa_Riesgo) << k;
        }
        margins.push_back(margin);
    }
    EXPECT_GT(margins[0], margins[1]);
}

}  // namespace
