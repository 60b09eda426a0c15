// The one-coupon table of positions without descriptor (instrument kind "U", ticker kind "N"), loaded
// through the valuation entry's loaders. Expected figures are written by hand from the rate rows:
// a 180-day deposit at 6 %, simple interest on 360 days, gives F = 1.03.

#include <gtest/gtest.h>

#include <cmath>

#include "records/ValuationRecords.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;
using test::Outcome;

// Issued Monday 8 January 2024, maturing 180 days later on Saturday 6 July 2024.
const TDateTime kEmision = dmy(8, 1, 2024);
const TDateTime kVcto = dmy(6, 7, 2024);
const TDateTime kLunes = dmy(8, 7, 2024);
const TDateTime kCalculo = dmy(1, 3, 2024);

class SingleCouponTable : public test::DbTest {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        env.exec(
            u"INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TS360', 'T', 'CL');"
            "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TC365', 'T', 'CL');"
            "INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA,"
            " VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TS360', 360, 'S', 30, 0, 0, 'EXACTOS');"
            "INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA,"
            " VIGENCIA_VALOR, VIGENCIA_MESES, TIPO_CALCULO_DIAS) VALUES ('TC365', 365, 'C', 30, 0, 0, 'EXACTOS');"
            "INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual)"
            " VALUES ('TS360', 'E', 12, 'V', 100);"
            "INSERT INTO YQ_FIN_TASA_CONVER (Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual)"
            " VALUES ('TC365', 'E', 12, 'V', 100);"
            "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)"
            " VALUES ('DPF', 'TS360', 'TS360', 'N');"
            "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)"
            " VALUES ('DPC', 'TC365', 'TC365', 'N');"
            "INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Codigo_Identidad, Tasa_Base)"
            " VALUES ('PAGARE-1', '2020-01-01', 'BCO', 'TS360');"
            // The correction index doubles as the 2 % between issue and maturity.
            "INSERT INTO YQ_SYS_PERIODO (TIPO_UNIDAD, UNIDAD, Tipo_Variacion) VALUES ('TIEMPO', 'DIA', 'D');"
            "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION,"
            " UNIDAD_MEDIDA_MON) VALUES ('IDX', 'I', 'CLP', 'TIEMPO', 'DIA');"
            "INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad,"
            " Valor_Moneda) VALUES ('IDX', 'BC', 'CLP', '2024-01-08', 500);"
            "INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad,"
            " Valor_Moneda) VALUES ('IDX', 'BC', 'CLP', '2024-07-06', 510);"
            "INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia,"
            " Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('EMIS', 0, 'DIA', 'N', 'D', 'FECEMIS', 'CL', 0,"
            " 'N');"
            "INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia,"
            " Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('VCTO', 0, 'DIA', 'N', 'D', 'FECVCTO', 'CL', 0,"
            " 'N')"_s);
    }

    // The next business day of the country, for the payment or only for the exchange value.
    void addPaymentRule(const char* instrument, const char* itemAfecta) {
        env.exec(
            u"INSERT INTO YQ_FIN_DIAS_EFEC_PAGO (Codigo_Pais, Codigo_Instrumento, Fecha_Desde, Cantidad, Unidad,"
            " Habiles, Antes_Despues, Item_Afecta) VALUES ('CL', '%1', '2020-01-01', 0, 'DIA', 'S', 'D', '%2')"_s
                .arg(QLatin1String(instrument), QLatin1String(itemAfecta)));
    }

    // The descriptor and the table as the valuation entry loads them for the position.
    Outcome load(const QString& kind, const QString& instrument, const QString& nominalType,
                 const TRegFormulaPAR& formula = {}) {
        Outcome o;
        Valoriza_General::Carga_RegDes(kind, u"PAGARE-1"_s, u"BCO"_s, instrument, u"S1"_s, u"CLP"_s, 6, des,
                                       o.title, o.message, o.ok);
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        TDateTime vencimiento = kVcto;
        TRegistro_Fechas fechas;
        QString metodo;
        Valoriza_General::Carga_TabDesarr(kind, u"BCO"_s, instrument, u"S1"_s, u"PAGARE-1"_s, nominalType, 1000, 6,
                                          kEmision, vencimiento, kCalculo, des.TASA_VALOR_PAR, false, table, des,
                                          fechas, metodo, formula, o.title, o.message, o.ok);
        return o;
    }

    TReg_descriptor des;
    TArray_Mem_Desarr table;
};

TEST_F(SingleCouponTable, OneCouponFromThePositionsOwnData) {
    struct Case {
        const char* what;
        const char* kind;
        const char* instrument;
        const char* nominalType;
        double F;
    } cases[] = {
        {"instrument, simple 360", "U", "DPF", "I", 1.03},
        {"instrument, nominal type F", "U", "DPF", "F", 1.03},
        {"ticker, simple 360", "N", "DPF", "I", 1.03},
        {"instrument, compound 365", "U", "DPC", "I", std::pow(1.06, 180.0 / 365)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A table left by a longer series: only coupon 1 is the position's.
        table.assign(21, TRegArrayMemDesarr{});
        table.lastCoupon = 20;
        table[1].Capitalizado_Cupon = 7;
        const Outcome o = load(QString::fromLatin1(c.kind), QString::fromLatin1(c.instrument),
                               QString::fromLatin1(c.nominalType));
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(table.lastCoupon, 1);
        EXPECT_EQ(DM_Variables_Menu().Max_Nro_Cupones, 1);
        const TRegArrayMemDesarr& k = table[1];
        const bool face = QLatin1String(c.nominalType) == QLatin1String("F");
        EXPECT_EQ(k.Nro_Cupon, 1);
        EXPECT_NEAR(k.Interes, (c.F - 1) * 100, 1e-9);
        EXPECT_NEAR(k.Valor_Cupon, face ? 100 : c.F * 100, 1e-9);
        EXPECT_EQ(k.Amortizacion, 100);
        EXPECT_EQ(k.Amortizacion_Original, 100);
        EXPECT_EQ(k.Amortizaciones_Segun_Fecha_de_Compra, 100);
        EXPECT_EQ(k.Saldo_Insoluto, 0);
        EXPECT_EQ(k.Capitalizado_Cupon, 0);
        EXPECT_EQ(k.Valor_Cupon_Original, k.Valor_Cupon);
        EXPECT_EQ(k.Interes_Original, k.Interes);
        EXPECT_EQ(k.Valor_Tasa, 6);
        EXPECT_EQ(k.Tasa_Flujo, 6);
        EXPECT_EQ(k.Dias_Base_PAR, QLatin1String(c.instrument) == QLatin1String("DPC") ? 365 : 360);
        EXPECT_EQ(k.Factor_Varcam, 1);
        EXPECT_EQ(k.Fecha_Vcto_Anterior, kEmision);
        EXPECT_EQ(k.Fecha_Vcto, kVcto);  // no payment rule: the Saturday stays
        EXPECT_EQ(k.Fecha_Tipo_Cambio, kVcto);
        EXPECT_EQ(des.TIPO_NOMINALES, QString::fromLatin1(c.nominalType));
        EXPECT_EQ(des.TASA_EMISION, 6);
        EXPECT_EQ(des.TASA_FLOTANTE, u"N"_s);
        EXPECT_TRUE(des.bSin_Tasa_en_Flujos);
        EXPECT_FALSE(des.Variacion_Cambiaria);
        EXPECT_EQ(des.Fecha_Carga_Array_Mem, kCalculo);
    }
}

TEST_F(SingleCouponTable, CorrectionFactorVariesTheAmountsNotTheOriginals) {
    TRegFormulaPAR formula;
    formula.Aplica_Factor_Correccion = u"S"_s;
    formula.Mon_Ind_Correccion = u"IDX"_s;
    formula.Fecha_Desde_Corr = u"EMIS"_s;
    formula.Fecha_Hasta_Corr = u"VCTO"_s;
    const Outcome o = load(u"U"_s, u"DPF"_s, u"I"_s, formula);
    ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
    const TRegArrayMemDesarr& k = table[1];
    EXPECT_NEAR(k.Factor_Varcam, 1.02, 1e-12);
    EXPECT_NEAR(k.Amortizacion, 102, 1e-9);
    EXPECT_NEAR(k.Valor_Cupon, 105.06, 1e-9);
    EXPECT_NEAR(k.Interes, 3.06, 1e-9);
    EXPECT_EQ(k.Amortizacion_Original, 100);
    EXPECT_NEAR(k.Valor_Cupon_Original, 103, 1e-9);
    EXPECT_TRUE(des.Variacion_Cambiaria);

    // Without an index value at maturity the load fails with the variation's texts.
    env.exec(u"DELETE FROM YQ_SYS_VAL_CAMBIO WHERE Fecha_Paridad = '2024-07-06'"_s);
    const Outcome missing = load(u"U"_s, u"DPF"_s, u"I"_s, formula);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.message.contains(u"IDX"_s)) << missing.message.toStdString();
}

TEST_F(SingleCouponTable, EffectivePaymentDayMovesTheMaturityOrOnlyTheExchangeDate) {
    env.exec(
        u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR)"
        " VALUES ('DPT', 'TS360', 'TS360', 'N')"_s);
    addPaymentRule("DPF", "VCTO");
    addPaymentRule("DPT", "TIPOCAMBIO");
    struct Case {
        const char* instrument;
        TDateTime vcto;
    } cases[] = {{"DPF", kLunes}, {"DPT", kVcto}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrument);
        const Outcome o = load(u"U"_s, QString::fromLatin1(c.instrument), u"I"_s);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(table[1].Fecha_Vcto, c.vcto);
        EXPECT_EQ(table[1].Fecha_Tipo_Cambio, kLunes);
        // The interest runs over the whole life, whatever the payment day.
        EXPECT_NEAR(table[1].Interes, 3, 1e-9);
    }
}

TEST_F(SingleCouponTable, FailuresOfTheRateSteps) {
    // An unknown base rate stops the load.
    env.exec(u"UPDATE YQ_FIN_INSTRUM SET Tip_Tas_Valor_PAR = 'NADA' WHERE Cod_Instrumento = 'DPF'"_s);
    EXPECT_FALSE(load(u"U"_s, u"DPF"_s, u"I"_s).ok);
    env.exec(u"UPDATE YQ_FIN_INSTRUM SET Tip_Tas_Valor_PAR = 'TS360' WHERE Cod_Instrumento = 'DPF'"_s);

    // A floating single coupon takes the rate the lookup gives; without one the load fails, and the
    // nominal type is "I" either way.
    TRegFormulaPAR floating;
    floating.Cod_Utiliza_tasa = u"TASFLOT"_s;
    floating.Codigo_Tasa = u"TAB30"_s;
    const Outcome o = load(u"U"_s, u"DPF"_s, u"F"_s, floating);
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(o.message.isEmpty());
    EXPECT_EQ(des.TIPO_NOMINALES, u"I"_s);
    EXPECT_FALSE(des.bSin_Tasa_en_Flujos);
    EXPECT_EQ(des.TIPO_AJUSTE, u"R"_s);

    // Accumulated valuation does not look the floating rate up.
    floating.Valoriza_Acumulado = u"S"_s;
    EXPECT_TRUE(load(u"U"_s, u"DPF"_s, u"F"_s, floating).ok);
}

}  // namespace

namespace {

// A deposit of 1000 pesos issued 8 January 2024 at 6 % (the demo's TIR rate, compound on 365 days),
// maturing after 180 days, valued at par on 1 March 2024 through the valuation entry.
TEST(SingleCouponDeposit, ValuesThroughTheEntry) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    env.exec(
        u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE, SI_NO_DESCRIPTOR,"
        " COD_CALC_PAR_INS, COD_CALC_PTE_INS) VALUES ('DPZ', 'TIR', 'TIR', 'N', 'PARFIJA', 'PTEFIJA')"_s);
    TRegistro_Valoriza_In in;
    in.Tipo_Instrumento = u"U"_s;
    in.sEmisor = u"BESTADO"_s;
    in.sInstrumento = u"DPZ"_s;
    in.sSerie = u"DPZ-1"_s;
    in.Nemotecnico = u"DPZ-1"_s;
    in.Nemotecnico_Original = u"DPZ-1"_s;
    in.dTasaEmision = 6;
    in.sUnidadMonetaria = u"CLP"_s;
    in.sTipoNominales = u"I"_s;
    in.sMoneda_Conversion = u"CLP"_s;
    in.dFechaEmision = kEmision;
    in.dFechaVencimiento = kVcto;
    in.dFechaCompra = kEmision;
    in.dFechaPago = kEmision;
    in.dFechaCalculo = kCalculo;
    in.dFechaCalculoOriginal = kCalculo;
    in.Valoriza_Par_Pte = u"PAR"_s;
    in.Emision_Implicita = u"N"_s;
    TRegistro_Valoriza_Out out;
    out.Nominales = 1000;
    Outcome o;
    Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
    EXPECT_EQ(out.Array_Mem_Desarr.lastCoupon, 1);
    // The face accrued at the issue rate over the 53 days since issue, in whole pesos.
    const double accrued = 1000 * std::pow(1.06, (kCalculo - kEmision) / 365);
    EXPECT_EQ(out.Valor_Par_UM, std::round(accrued));
    EXPECT_EQ(out.Valor_Par_MC, std::round(accrued));
}

}  // namespace
