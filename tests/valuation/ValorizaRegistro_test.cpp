// The valuation entry's own rules on the demo bond CMPC H (UF 2.20 %, 20 semiannual coupons from
// 1 April 2019, 1000 of base): the maturity day, forced formulas, reuse and reload of the held
// descriptor and table, repos and other instruments without formula, cut coupons, price formulas
// on the purchase date, rounding per currency, the projection of the conversion date, and the
// failures that must come back as a flag and texts.

#include <gtest/gtest.h>

#include "core/Rounding.h"
#include "core/db/DbError.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;

using test::Outcome;

const QString kNotAvailable = u"Cálculo no disponible en esta versión: "_s;

class ValorizaRegistro : public ::testing::Test {
  protected:
    test::TestEnv env{test::TestEnv::WithDemoData};
    TRegistro_Valoriza_In in;
    TRegistro_Valoriza_Out out;

    // 1000 nominal of CMPC H bought on 2 January 2024 and valued on 28 June 2024 in pesos.
    void SetUp() override {
        in.Tipo_Instrumento = u"S"_s;
        in.sEmisor = u"CMPC"_s;
        in.sInstrumento = u"BE"_s;
        in.sSerie = u"H"_s;
        in.Nemotecnico = u"BCMPC-H"_s;
        in.Nemotecnico_Original = u"BCMPC-H"_s;
        in.dTasaEmision = 2.2;
        in.sUnidadMonetaria = u"UF"_s;
        in.sMoneda_Conversion = u"CLP"_s;
        in.dFechaEmision = dmy(1, 4, 2019);
        in.dFechaVencimiento = dmy(1, 4, 2029);
        in.dFechaCompra = dmy(2, 1, 2024);
        in.dFechaCalculo = dmy(28, 6, 2024);
        in.dFechaCalculoOriginal = in.dFechaCalculo;
        in.Valoriza_Par_Pte = u"PAR"_s;
        out.Nominales = 1000;
    }

    Outcome value() {
        Outcome o;
        Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
        return o;
    }

    // The same bond with formula codes that no formula defines.
    void withoutFormulas() {
        env.exec(u"UPDATE YQ_FIN_DESCRIPTOR SET Cod_Calc_TIR_D = 'NOEXISTE' WHERE Codigo_Emisor = 'CMPC'"_s);
    }
};

TEST_F(ValorizaRegistro, MaturityDayWithoutCouponIsWorthNothing) {
    in.dFechaCalculo = dmy(1, 4, 2029);
    out.Valor_Par_UM = out.Valor_Par_MC = out.PorcentajePar = 7;
    out.ValorInvertidoUM = out.ValorInvertidoMC = 7;

    const Outcome o = value();

    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(out.Valor_Par_UM, 0);
    EXPECT_EQ(out.Valor_Par_MC, 0);
    EXPECT_EQ(out.PorcentajePar, 0);
    EXPECT_EQ(out.ValorInvertidoUM, 0);
    EXPECT_EQ(out.ValorInvertidoMC, 0);
    // Both were loaded on the way and may serve the next call.
    EXPECT_EQ(in.Descriptor_Cargado, u"SI"_s);
    EXPECT_EQ(in.Tabla_Desarr_Cargada, u"SI"_s);
    EXPECT_EQ(out.RegDes.SERIE, u"H"_s);
}

TEST_F(ValorizaRegistro, MaturityDayWithCouponValuesTheLastFlow) {
    in.dFechaCalculo = dmy(1, 4, 2029);
    in.Con_Cupon = true;
    in.sMoneda_Conversion = u"UF"_s;

    const Outcome o = value();

    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // Only the last coupon is left, paid that day: 1000 of capital and 10.9402 of interest per
    // 1000 of base, undiscounted; in UF with its 4 decimals.
    EXPECT_NEAR(out.Valor_Par_UM, 1010.9402, 1e-9);
    EXPECT_NEAR(out.Valor_Par_MC, 1010.9402, 1e-9);
}

TEST_F(ValorizaRegistro, ForcedPresentValueFormulaLastsOneCall) {
    in.Forzar_Uso_Formula_PTE = u"SI"_s;
    in.Formula_PTE = u"PTEMARG"_s;
    value();
    EXPECT_EQ(out.RegDes.COD_CALC_TIR_D, u"PTEMARG"_s);
    ASSERT_EQ(in.Descriptor_Cargado, u"SI"_s);

    in.Forzar_Uso_Formula_PTE = u"NO"_s;
    value();
    EXPECT_EQ(out.RegDes.COD_CALC_TIR_D, u"PTEFIJA"_s);
    EXPECT_EQ(out.RegDes.COD_CALC_PAR_D, u"PARFIJA"_s);
}

TEST_F(ValorizaRegistro, HeldDescriptorAndTableServeWhileFlagsSayYes) {
    const Outcome first = value();
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    const double par = out.Valor_Par_UM;

    // What the database says now is not read while the flags say "SI".
    env.exec(
        u"UPDATE YQ_FIN_DESCRIPTOR SET Tasa_Emision = 9.99, Tasa_Efectiva = 9.99 WHERE Codigo_Emisor = "
        u"'CMPC';"
        u"DELETE FROM YQ_FIN_DESARR WHERE Codigo_Emisor = 'CMPC'"_s);
    const Outcome second = value();
    ASSERT_TRUE(second.ok) << second.message.toStdString();
    EXPECT_EQ(out.RegDes.TASA_EMISION, 2.2);
    EXPECT_EQ(out.Valor_Par_UM, par);

    // Another position: both are read again, and the table is gone.
    in.Descriptor_Cargado = u"NO"_s;
    in.Tabla_Desarr_Cargada = u"NO"_s;
    const Outcome third = value();
    EXPECT_FALSE(third.ok);
    EXPECT_EQ(out.RegDes.TASA_EMISION, 9.99);
}

TEST_F(ValorizaRegistro, FloatingAndExchangeVariationSeriesRebuildAtAnotherDate) {
    struct Case {
        const char* name;
        QString tasaFlotante;
        bool sinTasaEnFlujos;
        bool variacionCambiaria;
        QString valorCuponOriginal;
        TDateTime date;
        bool reloads;
    };
    const TDateTime built = dmy(28, 6, 2024);
    const TDateTime other = dmy(27, 6, 2024);
    const Case cases[] = {
        {"fixed rate, another date", u"N"_s, true, false, {}, other, false},
        {"floating rate in the flows, same date", u"S"_s, false, false, {}, built, false},
        {"floating rate in the flows, another date", u"S"_s, false, false, {}, other, true},
        {"floating rate without rates in the flows", u"S"_s, true, false, {}, other, false},
        {"exchange variation, another date", u"N"_s, true, true, {}, other, true},
        {"exchange variation on original coupons", u"N"_s, true, true, u"S"_s, other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out = TRegistro_Valoriza_Out{};
        out.Nominales = 1000;
        in.Descriptor_Cargado.clear();
        in.Tabla_Desarr_Cargada.clear();
        in.dFechaCalculo = built;
        in.sValor_Cupon_Original.clear();
        const Outcome first = value();
        ASSERT_TRUE(first.ok) << first.message.toStdString();
        ASSERT_EQ(out.RegDes.Fecha_Carga_Array_Mem, built);

        // The held table is marked: a rebuilt table no longer carries the mark, and a rebuild that
        // fails (the demo defines no floating rates for the series) leaves the flag "NO".
        out.Array_Mem_Desarr[1].Interes = -1;
        out.RegDes.TASA_FLOTANTE = c.tasaFlotante;
        out.RegDes.bSin_Tasa_en_Flujos = c.sinTasaEnFlujos;
        out.RegDes.Variacion_Cambiaria = c.variacionCambiaria;
        in.sValor_Cupon_Original = c.valorCuponOriginal;
        in.dFechaCalculo = c.date;
        value();
        const bool rebuilt = out.Array_Mem_Desarr[1].Interes != -1 || in.Tabla_Desarr_Cargada == u"NO"_s;
        EXPECT_EQ(rebuilt, c.reloads);
    }
}

TEST_F(ValorizaRegistro, RepoLoadsNoDescriptorAndRunsTheRepoCalculation) {
    struct Case {
        QString tipo;
        QString routine;
    };
    for (const Case& c : {Case{u"S"_s, u"Calculo_Pactos"_s}, Case{u"R"_s, u"Calculo_Pactos_RV"_s}}) {
        SCOPED_TRACE(c.routine.toStdString());
        // The output still holds the descriptor of an earlier position.
        out.RegDes.CODIGO_EMISOR = u"PREVIO"_s;
        out.RegDes.COD_CALC_PAR_D = out.RegDes.COD_CALC_PAR_D_Old = u"PARFIJA"_s;
        out.RegDes.COD_CALC_TIR_D = out.RegDes.COD_CALC_TIR_D_Old = u"PTEFIJA"_s;
        in.Tipo_Instrumento = c.tipo;
        in.sInstrumento = u" OMD_PACTO "_s;
        in.Descriptor_Cargado.clear();

        const Outcome o = value();

        // The repo calculation itself answers: this repo names no base rate.
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, u"Cálculo Pacto :"_s);
        EXPECT_EQ(o.message, u" ¡No se a especificado Tasa Base Pacto Correcta ! "_s);
        EXPECT_EQ(out.RegDes.CODIGO_EMISOR, u"PREVIO"_s);
        EXPECT_TRUE(out.RegDes.COD_CALC_PAR_D.isEmpty());
        EXPECT_TRUE(out.RegDes.COD_CALC_TIR_D.isEmpty());
        EXPECT_TRUE(out.RegDes.COD_CALC_PAR_D_Old.isEmpty());
        EXPECT_TRUE(out.RegDes.COD_CALC_TIR_D_Old.isEmpty());
        EXPECT_TRUE(in.Descriptor_Cargado.isEmpty());
    }
}

TEST_F(ValorizaRegistro, InstrumentsWithoutFormulaByCode) {
    // Instruments valued without descriptor whose formulas are not defined.
    for (const char* code : {"CORA", "FW-USD", "XYZ"}) {
        env.exec(QStringLiteral(
                     "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento, "
                     "Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR, COD_CALC_PAR_INS, "
                     "COD_CALC_PTE_INS) VALUES ('%1', '%1', 'RF', 'TIR', 'TIR', 'N', 'SINPAR', 'SINPTE')")
                     .arg(QLatin1String(code)));
    }
    struct Case {
        QString instrumento;
        QString title;
        QString message;
    };
    const Case cases[] = {
        // CORA is valued in closed form: the fixture's issue date has no consumer-price index.
        {u"CORA"_s, u"Parámetros para Formula"_s,
         u"¡No se encontró valor de IPC !\n Vigente al 01/04/2019 (por Fecha Emisión )"_s},
        {u"XYZ"_s, u"Valoriza General"_s, u"Casos especiales sin formula. Instrumento 'XYZ' no es valido"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrumento.toStdString());
        in.Tipo_Instrumento = u"U"_s;
        in.sInstrumento = c.instrumento;
        in.Descriptor_Cargado.clear();
        const Outcome o = value();
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, c.title);
        EXPECT_EQ(o.message, c.message);
    }
}

TEST_F(ValorizaRegistro, SeriesWithoutFormulaIsNoSpecialCase) {
    withoutFormulas();
    const Outcome o = value();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, u"Valoriza General"_s);
    EXPECT_EQ(o.message, u"Casos especiales sin formula. Instrumento 'BE' no es valido"_s);
}

TEST_F(ValorizaRegistro, RecognitionBondNeedsItsTicker) {
    in.Tipo_Instrumento = u"B"_s;
    const Outcome o = value();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, u"Error en codificación de BR: BCMPC-H"_s);
}

TEST_F(ValorizaRegistro, RecognitionBondWithoutFormulaKeepsTheFormulaFailure) {
    withoutFormulas();
    in.Tipo_Instrumento = u"B"_s;
    const Outcome o = value();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, u"Parámetros para Formula"_s);
    EXPECT_FALSE(o.message.contains(u"BR"_s));
}

TEST_F(ValorizaRegistro, CutCouponsBeyondTheCouponsToCome) {
    env.exec(u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('BE', 'CC')"_s);
    in.bIncluye_CC = true;
    // Bought on 2 January 2024, coupons 10 (1 April 2024) to 20 are still to come. The first c of
    // them are cut, so the coupon current at the purchase is 10 + c and 20 - (10 + c) = 10 - c
    // remain: c = 5 still fits, c = 6 exceeds them.
    in.fCupones_Cortados = 5;
    Outcome o = value();
    EXPECT_NE(o.title, u"Cupones cortados "_s) << o.message.toStdString();

    out = TRegistro_Valoriza_Out{};
    out.Nominales = 1000;
    in.Descriptor_Cargado.clear();
    in.fCupones_Cortados = 6;
    o = value();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, u"Cupones cortados "_s);
    EXPECT_EQ(o.message, u" Cupones Cortados Exceden a Cupones Futuros Nemotécnico BCMPC-H"_s);
}

TEST_F(ValorizaRegistro, PriceFormulaOnItsPurchaseDateAndRoundingPerCurrency) {
    env.exec(
        u"INSERT INTO YQ_FIN_FORMULAS (Codigo_Formula, Cod_Utiliza_Tasa, Cod_Utiliza_Precio, Spread_Factor, "
        u"Valoriza_Acumulado, Dias_Habiles, Valoriza_Sobre, Aplica_Factor_Correccion, Aplica_Devengamiento, "
        u"Aplica_Redondeo_UM) VALUES ('PTEPRECIO', 'TASAMERC', 'PRECIO', 0, 'N', 'N', 'FLUFUT', 'N', 'N', 'N')"_s);
    const double nominal = 1234.5678;
    const double price = 101.23456;
    const double amount = nominal * price;  // 124980.928...: the nominal times the given price
    struct Case {
        QString unit;
        double unitValue;  // in the unit: an index keeps it whole, USD rounds to 2 decimals
        double unitPar;
    };
    const Case cases[] = {
        {u"UF"_s, amount, nominal},
        {u"USD"_s, core::RoundHalfAway(amount, 2), 1234.57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.toStdString());
        out = TRegistro_Valoriza_Out{};
        out.Nominales = nominal;
        out.PorcentajePar = price;
        in.Descriptor_Cargado.clear();
        in.Tabla_Desarr_Cargada.clear();
        in.sUnidadMonetaria = c.unit;
        in.Valoriza_Par_Pte = u"PTE"_s;
        in.Forzar_Uso_Formula_PTE = u"SI"_s;
        in.Formula_PTE = u"PTEPRECIO"_s;
        in.dFechaCompra = in.dFechaCalculo;

        const Outcome o = value();

        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(out.PorcentajePar, price);
        EXPECT_DOUBLE_EQ(out.Valor_Par_UM, c.unitPar);
        EXPECT_DOUBLE_EQ(out.ValorInvertidoUM, c.unitValue);
        // No conversion: the amount itself in pesos, which have no decimals.
        EXPECT_EQ(out.ValorInvertidoMC, core::RoundHalfAway(amount, 0));
        EXPECT_EQ(out.Valor_Par_MC, core::RoundHalfAway(amount, 0));
    }
}

TEST_F(ValorizaRegistro, ProjectionRuleMovesTheConversionToABusinessDay) {
    // 20 June 2024 is a Chilean holiday: the UF of the business day before (19 June, 37530.62)
    // converts, not that of the day (37534.37). A rule without a quantity sets no limit date, so
    // no day-by-day search starts from the valuation date.
    env.exec(
        u"INSERT INTO YQ_FIN_PROY_PRECIOS (Tipo_Proceso, Cantidad, Unidad, Antes_Despues) "
        u"VALUES ('UF', 0, 'DIA', 'A')"_s);
    in.dFechaCalculo = dmy(20, 6, 2024);

    const Outcome o = value();

    ASSERT_TRUE(o.ok) << o.message.toStdString();
    ASSERT_NE(out.Valor_Par_UM, 0);
    EXPECT_EQ(out.Valor_Par_MC, core::RoundHalfAway(out.Valor_Par_UM * 37530.62, 0));
}

TEST_F(ValorizaRegistro, ProjectionLimitLooksBackForAValueUpToTheLimit) {
    // No UF published for 27 and 28 June 2024: with a limit three days back the value of 26 June
    // (37556.86) converts; with a limit of one day back nothing converts and the failure stands.
    env.exec(
        u"INSERT INTO YQ_FIN_PROY_PRECIOS (Tipo_Proceso, Cantidad, Unidad, Antes_Despues) "
        u"VALUES ('UF', 3, 'DIA', 'A')"_s);
    env.exec(
        u"DELETE FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'UF' "
        u"AND Fecha_Paridad IN ('2024-06-27', '2024-06-28')"_s);
    struct Case {
        int daysBack;
        bool converts;
    };
    for (const Case c : {Case{3, true}, Case{1, false}}) {
        SCOPED_TRACE(c.daysBack);
        env.exec(u"UPDATE YQ_FIN_PROY_PRECIOS SET Cantidad = %1 WHERE Tipo_Proceso = 'UF'"_s.arg(c.daysBack));
        out = TRegistro_Valoriza_Out{};
        out.Nominales = 1000;
        in.Descriptor_Cargado.clear();
        in.Tabla_Desarr_Cargada.clear();

        const Outcome o = value();

        ASSERT_EQ(o.ok, c.converts) << o.message.toStdString();
        if (c.converts) {
            ASSERT_NE(out.Valor_Par_UM, 0);
            EXPECT_EQ(out.Valor_Par_MC, core::RoundHalfAway(out.Valor_Par_UM * 37556.86, 0));
        } else {
            EXPECT_FALSE(o.message.isEmpty());
        }
    }
}

TEST_F(ValorizaRegistro, RateFromAmountLeavesThePercentageOfParOfThatAmount) {
    in.Valoriza_Par_Pte = u"TIR"_s;
    out.ValorInvertidoUM = 987.6543;

    const Outcome o = value();

    ASSERT_TRUE(o.ok) << o.message.toStdString();
    ASSERT_NE(out.Valor_Par_UM, 0);
    // Six decimals of the ratio from 27/09/2021 on; the par value read back is rounded to its unit.
    EXPECT_NEAR(out.PorcentajePar, core::RoundHalfAway(987.6543 / out.Valor_Par_UM, 6) * 100, 1e-4);
}

TEST_F(ValorizaRegistro, MaturedImplicitIssueIsFlaggedAndValuedOn) {
    // Mortgage letter series A: issued on the first of the purchase month, 40 quarterly coupons.
    in.sEmisor = u"BESTADO"_s;
    in.sInstrumento = u"LH"_s;
    in.sSerie = u"A"_s;
    in.Nemotecnico = in.Nemotecnico_Original = u"LHBESA**"_s;
    in.Emision_Implicita = u"S"_s;
    in.dFechaCompra = dmy(15, 1, 2014);
    for (int cupon = 1; cupon <= 40; ++cupon) {
        env.exec(
            QStringLiteral("INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, "
                           "Numero_de_Cupon, Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) "
                           "VALUES ('BESTADO', 'LH', 'A', '2015-01-01', %1, 1, 2.5, %2)")
                .arg(cupon)
                .arg(100 - 2.5 * cupon));
    }

    const Outcome o = value();

    EXPECT_EQ(in.dFechaEmision, dmy(1, 1, 2014));
    EXPECT_EQ(in.dFechaVencimiento, dmy(1, 1, 2024));
    EXPECT_TRUE(out.Result_Inst_Vencido);
    EXPECT_EQ(in.Descriptor_Cargado, u"SI"_s);
    // The valuation went on to the table, which ends before the valuation date.
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, u"Instrumento no vigente a la fecha de calculo (28/06/2024)"_s);
}

// A database error is no position's failure: the caller's run fails with it.
TEST_F(ValorizaRegistro, DatabaseErrorsReachTheCaller) {
    env.exec(u"DROP TABLE YQ_FIN_DESCRIPTOR"_s);
    Outcome o;
    EXPECT_THROW(Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok), core::DbError);
}

}  // namespace
