// The market valuation (kind "VAL") by each method on the demo bond CMPC H (UF 2.20 %, bullet, 20
// semiannual coupons from 1 April 2019, 1000 of base), the rate of a held value and the clean
// value. Independent figures come from the demo's rows (prices, the coupon table, the UF), from the
// entry's ordinary kinds, whose own tests check them, and from the accrued-interest routine.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "support/Dates.h"
#include "support/FaultInjection.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/accrual/AccruedInterest.h"
#include "valuation/entry/MarketValuation.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;
using test::Outcome;

const QString kTitle = u"Valuación de Instrumentos"_s;

class MarketValuation : public ::testing::Test {
  protected:
    test::TestEnv env{test::TestEnv::WithDemoData};
    TRegistro_Valoriza_In in;
    TRegistro_Valoriza_Out out;

    // 1000 nominal of CMPC H bought on 2 January 2024, valued by the market on 26 June 2024 in pesos.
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
        in.dFechaCalculo = dmy(26, 6, 2024);
        in.dFechaCalculoOriginal = in.dFechaCalculo;
        in.Valoriza_Par_Pte = u"VAL"_s;
        in.Proceso_Valuacion = u"MERCADO"_s;
        in.Empresa = u"CORDILLERA"_s;
        in.Transaccion = u"CRF"_s;
        in.Folio_Interno = u"9001"_s;
        in.Item_OMD = 1;
        in.Tasa_Compra = 3.1;
        out.Nominales = 1000;
    }

    // The only method rule of the process.
    void method(const QString& type, const QString& base = u"NULL"_s, const QString& monInd = u"NULL"_s,
                const QString& origin = u"'BOLSA'"_s, const QString& process = u"MERCADO"_s) {
        env.exec(u"DELETE FROM YQ_FIN_MET_VALUAC WHERE Proceso = '%1'"_s.arg(process));
        env.exec(
            u"INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Fecha_Desde, TIPO_VALUAC, BASE_PRECIO, MON_IND, ORIGEN)"
            " VALUES ('%1', '2000-01-01', '%2', %3, %4, %5)"_s.arg(process, type, base, monInd, origin));
    }

    void price(const QString& table, TDateTime date, double value) {
        env.exec(u"INSERT INTO %1 (Codigo_Nemotecnico, Fecha, Origen, Valor) VALUES ('BCMPC-H', '%2', 'BOLSA', %3)"_s
                     .arg(table, core::ToIsoText(date))
                     .arg(value));
    }

    double uf(TDateTime date) {
        core::Query q(env.db());
        q.prepare(u"SELECT Valor_Moneda FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'UF' AND Moneda_Paridad = 'CLP'"
                  " AND Tipo_De_Paridad = 'BC' AND Fecha_Paridad = :f"_s);
        q.bindDate(u":f"_s, date);
        q.exec();
        EXPECT_TRUE(q.next());
        return q.asDouble(0);
    }

    // The methods leave the kind of their last nested call in the record: every call asks again.
    Outcome value(const QString& kind = u"VAL"_s) {
        in.Valoriza_Par_Pte = kind;
        Outcome o;
        Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
        return o;
    }

    // The same position through the entry's own kind on fresh records.
    TRegistro_Valoriza_Out reference(const QString& kind, double rate = 0) {
        TRegistro_Valoriza_In refIn = in;
        TRegistro_Valoriza_Out refOut;
        refOut.Nominales = out.Nominales;
        refOut.TasaCalculo = rate;
        refIn.Valoriza_Par_Pte = kind;
        refIn.Descriptor_Cargado.clear();
        refIn.Tabla_Desarr_Cargada.clear();
        Outcome o;
        Valoriza_General::Valoriza_Registro(refIn, refOut, o.title, o.message, o.ok);
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        return refOut;
    }

    // The interest accrued at d since the last maturity, in UM: plain and readjusted.
    std::pair<double, double> accruedAtCalculation(TDateTime from) {
        TRegistro_Valoriza_Out copy = reference(u"PAR"_s);
        double um = 0, mc = 0, readjusted = 0, previous = 0, current = 0, period = 0;
        Outcome o;
        Rutinas_Informes::Intereses_Acumulados(
            in.Tipo_Instrumento, in.sEmisor, in.sInstrumento, in.sSerie, in.Nemotecnico, in.dTasaEmision, 0,
            in.sUnidadMonetaria, in.sTipoNominales, in.dFechaEmision, in.dFechaVencimiento, in.dFechaCompra,
            in.dFechaCompra, in.dFechaPago, in.sMoneda_Conversion, 0, out.Nominales, from, in.dFechaCalculo, u"SI"_s,
            u"SI"_s, copy.RegDes, copy.Array_Mem_Desarr, um, mc, readjusted, previous, current, period, o.title,
            o.message, o.ok);
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        return {um, readjusted};
    }
};

TEST_F(MarketValuation, MarketRateDiscountsAtTheRateOfTheDay) {
    method(u"TASAMERC"_s);
    const Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();

    // The exchange's rate of 26 June 2024 for the ticker.
    const TRegistro_Valoriza_Out pte = reference(u"PTE"_s, 3.02);
    EXPECT_NEAR(out.ValorInvertidoUM, pte.ValorInvertidoUM, 1e-9);
    EXPECT_NEAR(out.ValorInvertidoMC, pte.ValorInvertidoMC, 1e-9);
    EXPECT_EQ(out.Rate_Used_Valuacion, 3.02);
    EXPECT_EQ(out.Tipo_Valuacion, u"TASAMERC"_s);
    EXPECT_EQ(out.Origen, u"BOLSA"_s);
    EXPECT_EQ(in.Forzar_Uso_Formula_PTE, u"NO"_s);
}

TEST_F(MarketValuation, MarketRateMissingNamesTickerDateAndOrigin) {
    method(u"TASAMERC"_s);
    in.dFechaCalculo = in.dFechaCalculoOriginal = dmy(12, 6, 2024);
    const Outcome o = value();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, kTitle);
    EXPECT_EQ(o.message,
              u"TASAMERC: No se encontró Tasa de Mercado para : Nemotecnico : BCMPC-H Con Fecha: 12/06/2024 (BOLSA)"_s);
}

TEST_F(MarketValuation, MissingMethodValuesAtPresentValueWithoutType) {
    env.exec(u"DELETE FROM YQ_FIN_MET_VALUAC"_s);
    out.Tipo_Valuacion = u"OTRO"_s;
    out.TasaCalculo = 2.5;
    Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.ValorInvertidoUM, reference(u"PTE"_s, 2.5).ValorInvertidoUM, 1e-9);
    EXPECT_EQ(out.Tipo_Valuacion, QString());
    EXPECT_EQ(out.Rate_Used_Valuacion, 2.5);

    // A management run discounts at the purchase rate.
    in.Tipo_Proceso = u"GESTION"_s;
    o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(out.Rate_Used_Valuacion, 3.1);
    EXPECT_NEAR(out.ValorInvertidoUM, reference(u"PTE"_s, 3.1).ValorInvertidoUM, 1e-9);
}

TEST_F(MarketValuation, NominalPriceAddsTheCouponPaidOnTheDateWithCouponOnly) {
    // 1 April 2024 is the tenth coupon date: 10.9402 of interest per 1000.
    in.sMoneda_Conversion = u"UF"_s;
    in.dFechaCalculo = in.dFechaCalculoOriginal = dmy(1, 4, 2024);
    method(u"PRECNOM"_s, u"100"_s);
    price(u"YQ_FIN_PREC_MERCAD"_s, in.dFechaCalculo, 98.5);
    struct Case {
        bool withCoupon;
        double expectedUM;
    };
    for (const Case c : {Case{false, 985.0}, Case{true, 985.0 + 10.9402}}) {
        in.Con_Cupon = c.withCoupon;
        in.Tabla_Desarr_Cargada.clear();
        const Outcome o = value();
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(out.ValorInvertidoUM, c.expectedUM, 1e-9) << c.withCoupon;
        EXPECT_NEAR(out.ValorInvertidoMC, c.expectedUM, 1e-9) << c.withCoupon;
        EXPECT_EQ(out.Rate_Used_Valuacion, 98.5);
        EXPECT_EQ(out.Tipo_Valuacion, u"PRECNOM"_s);
    }
}

TEST_F(MarketValuation, PriceBaseZeroFailsPriceMethodsButCountsAsOneForShares) {
    price(u"YQ_FIN_PREC_MERCAD"_s, in.dFechaCalculo, 98.5);
    price(u"YQ_FIN_PREC_TITULO"_s, in.dFechaCalculo, 1.25);
    in.Numero_Titulos = 200;
    struct Case {
        const char* type;
        const char* message;
    };
    const Case failing[] = {
        {"PRECNOM",
         "PRECNOM: Error en definición de Base para Valuacìón de :Emisor      : CMPCInstrumento : BESerie       : H"},
        {"PORCPAR",
         "PORCPAR: Error en definición de Base para Valuacìón de :Emisor      : CMPCInstrumento : BESerie       : H"},
        {"PRECMERC", "PRECMERC: Error en definición de Base para Valuacìón de : Emisor      : CMPC Instrumento : BE"
                     " Serie       : H"},
    };
    for (const Case& c : failing) {
        method(QString::fromUtf8(c.type), u"0"_s, u"'UF'"_s);
        const Outcome o = value();
        EXPECT_FALSE(o.ok) << c.type;
        EXPECT_EQ(o.title, kTitle) << c.type;
        EXPECT_EQ(o.message, QString::fromUtf8(c.message));
    }

    method(u"PRECTITULO"_s, u"0"_s, u"'UF'"_s);
    const Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.ValorInvertidoUM, 200 * 1.25, 1e-9);
    EXPECT_NEAR(out.ValorInvertidoMC, 250 * uf(in.dFechaCalculo), 0.5);
    EXPECT_EQ(out.Precio_Titulo, 1.25);
}

TEST_F(MarketValuation, PricePerShareChecksAndTheGivenCleanPrice) {
    in.Numero_Titulos = 200;
    method(u"PRECTITULO"_s, u"1"_s);
    Outcome o = value();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, u"PRECTITULO: Error en definición de Moneda / Indice en metodo de valuación para : Emisor "
                         u"     : CMPC Instrumento : BE Serie       : H"_s);

    method(u"PRECTITULO"_s, u"1"_s, u"'UF'"_s);
    in.Numero_Titulos = 0;
    o = value();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, u"PRECTITULO: Numero de Títulos inconsistente para : BCMPC-H, verifique"_s);

    in.Numero_Titulos = 200;
    o = value();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message,
              u"PRECTITULO: No se encontro Precio por Titulo para : Nemotecnico: BCMPC-H Con Fecha: 26/06/2024 (BOLSA)"_s);

    // A clean price given by the caller: the readjusted interest is added and the type says so.
    in.sMoneda_Conversion = u"UF"_s;
    in.Proceso_Valuacion = u"OMD_P_CLEA"_s;
    method(u"PRECTITULO"_s, u"1"_s, u"'UF'"_s, u"'BOLSA'"_s, u"OMD_P_CLEA"_s);
    out.Precio_Limpio = 5;
    o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    const auto [interest, readjusted] = accruedAtCalculation(dmy(1, 4, 2024));
    EXPECT_GT(readjusted, 0);
    EXPECT_NEAR(out.ValorInvertidoUM, 200 * 5 + readjusted, 1e-4);
    EXPECT_EQ(out.Tipo_Valuacion, u"PRECTIT+i"_s);
}

TEST_F(MarketValuation, MarketPriceFamiliesByBalanceInterestAndCleaning) {
    in.sMoneda_Conversion = u"UF"_s;
    price(u"YQ_FIN_PREC_MERCAD"_s, in.dFechaCalculo, 98.5);
    const auto [interest, readjusted] = accruedAtCalculation(dmy(1, 4, 2024));
    ASSERT_GT(interest, 0);
    // A bullet bond without readjustment exception: every balance is the nominal.
    const double dirty = 1000 * 98.5 / 100;
    struct Case {
        const char* type;
        double expectedUM;
    };
    const Case cases[] = {
        {"PRECMERC", dirty},           {"PRECMERCNR", dirty},        {"PRENOM+REA", dirty},
        {"PREMERNRNC", dirty},         {"PRECNOMINT", dirty + readjusted}, {"KINTERES", dirty + readjusted},
        {"KSCNRMER+I", dirty + readjusted}, {"VPM-LIMPIO", dirty - interest}, {"KSCNRMER-I", dirty - interest},
    };
    for (const Case& c : cases) {
        method(QString::fromUtf8(c.type), u"100"_s);
        const Outcome o = value();
        ASSERT_TRUE(o.ok) << c.type << ": " << o.message.toStdString();
        EXPECT_NEAR(out.ValorInvertidoUM, c.expectedUM, 1e-4) << c.type;
        EXPECT_NEAR(out.ValorInvertidoMC, out.ValorInvertidoUM, 1e-9) << c.type;
        EXPECT_EQ(out.Rate_Used_Valuacion, 98.5) << c.type;
    }

    // The given dirty price, no market data read.
    env.exec(u"DELETE FROM YQ_FIN_PREC_MERCAD"_s);
    method(u"PX-DIRTY-O"_s, u"100"_s);
    out.Precio_Sucio = 101;
    const Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.ValorInvertidoUM, 1010, 1e-9);

    method(u"PRECMERC"_s, u"100"_s);
    const Outcome missing = value();
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, u"PRECMERC: No se encontro Precio de Mercado para : Nemotecnico : BCMPC-H Con "
                               u"Fecha   : 26/06/2024 (BOLSA)"_s);
}

TEST_F(MarketValuation, PercentageOfParAndParMethods) {
    const TRegistro_Valoriza_Out par = reference(u"PAR"_s);
    price(u"YQ_FIN_PREC_MERCAD"_s, in.dFechaCalculo, 97);
    method(u"PORCPAR"_s, u"100"_s);
    Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.ValorInvertidoUM, par.Valor_Par_UM * 0.97, 1e-9);
    EXPECT_NEAR(out.ValorInvertidoMC, par.Valor_Par_MC * 0.97, 1e-6);

    method(u"VALORPAR"_s);
    o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.ValorInvertidoUM, par.Valor_Par_UM, 1e-9);
    EXPECT_NEAR(out.ValorInvertidoMC, par.Valor_Par_MC, 1e-9);
    EXPECT_EQ(out.Rate_Used_Valuacion, 2.2);

    // The outstanding balance in UM, the par value of the par call in MC.
    method(u"PAR-LIMPIO"_s);
    o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.ValorInvertidoUM, 1000, 1e-9);
    EXPECT_NEAR(out.ValorInvertidoMC, par.Valor_Par_MC, 1e-9);
}

TEST_F(MarketValuation, ParPlusMarketDiscountsTheParAmountAsANewIssue) {
    method(u"PARMASMERC"_s);
    const Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(out.Rate_Used_Valuacion, 3.02);
    EXPECT_EQ(out.Tipo_Valuacion, u"PARMASMERC"_s);
    // The par amount of the day before became the nominal; the dates are the caller's again.
    TRegistro_Valoriza_In before = in;
    before.dFechaCalculo = before.dFechaCalculoOriginal = dmy(25, 6, 2024);
    TRegistro_Valoriza_Out parOut;
    parOut.Nominales = 1000;
    before.Valoriza_Par_Pte = u"PAR"_s;
    before.Descriptor_Cargado.clear();
    before.Tabla_Desarr_Cargada.clear();
    Outcome p;
    Valoriza_General::Valoriza_Registro(before, parOut, p.title, p.message, p.ok);
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(out.Nominales, parOut.Valor_Par_UM, 1e-9);
    EXPECT_EQ(in.dFechaCalculo, dmy(26, 6, 2024));
    EXPECT_EQ(in.dFechaEmision, dmy(1, 4, 2019));
}

TEST_F(MarketValuation, InvalidTypesAndForwardsOnOtherInstruments) {
    for (const char* type : {"K+PL", "K+INT+PL", "NINGUNO"}) {
        method(QString::fromUtf8(type));
        const Outcome o = value();
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, u"Valuación"_s);
        EXPECT_EQ(o.message, u"El tipo de valuación %1 no es válido"_s.arg(QString::fromUtf8(type)));
    }
    method(u"FW TC"_s);
    const Outcome o = value();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, u"Metodo de valuación \"FW TC\" no es valido para instrumento \"BE\""_s);
}

TEST_F(MarketValuation, InstrumentRateWithoutCurveFailsOutsideBatchToo) {
    method(u"TASAINST"_s);
    const Outcome o = value();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, kTitle);
    EXPECT_EQ(o.message,
              u"TASAINST: No se encontro+ de Tasa Por Instrumento para :Nemotecnico : BCMPC-H Con Fecha   : 26/06/2024"_s);
}

TEST_F(MarketValuation, AdjustedValueKeepsPresentValueWithinTolerance) {
    in.Proceso_Valuacion = u"MIXTO"_s;
    method(u"AJUST-VAL"_s, u"5"_s, u"NULL"_s, u"NULL"_s, u"MIXTO"_s);
    method(u"PRESENTE"_s, u"NULL"_s, u"NULL"_s, u"NULL"_s, u"PRESENTE"_s);
    method(u"PRECMERC"_s, u"100"_s);
    out.TasaCalculo = 3.1;
    const double pv = reference(u"PTE"_s, 3.1).ValorInvertidoUM;

    // Within 5 % of a market value of 1000: the present value stands.
    price(u"YQ_FIN_PREC_MERCAD"_s, in.dFechaCalculo, 100);
    Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.ValorInvertidoUM, pv, 1e-9);
    EXPECT_EQ(out.Rate_Used_Valuacion, 3.1);

    // Beyond it the closing's stored value is wanted; none is stored here.
    env.exec(u"UPDATE YQ_FIN_PREC_MERCAD SET Valor = 80 WHERE Codigo_Nemotecnico = 'BCMPC-H'"_s);
    in.Proceso_Valuacion = u"MIXTO"_s;
    out.TasaCalculo = 3.1;
    o = value();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, kTitle);
    EXPECT_EQ(o.message, u"AJUST-VAL: No se encontro valor Mixto al 25/06/2024"_s);

    // On the purchase date no market value is sought.
    env.exec(u"DELETE FROM YQ_FIN_PREC_MERCAD"_s);
    in.Proceso_Valuacion = u"MIXTO"_s;
    in.dFechaCompra = in.dFechaCalculo;
    out.TasaCalculo = 3.1;
    o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(in.Proceso_Valuacion, u"PRESENTE"_s);
}

TEST_F(MarketValuation, PurchaseValueScaledByBalanceAndInterestFromPurchase) {
    in.sMoneda_Conversion = u"UF"_s;
    method(u"VALCPA"_s);
    out.ValorInvertidoUM = 990;
    Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // Nothing amortised: the purchase value unchanged.
    EXPECT_NEAR(out.ValorInvertidoUM, 990, 1e-9);
    EXPECT_NEAR(out.ValorInvertidoMC, 990, 1e-9);

    // Bought after the last coupon date: interest from the purchase only.
    in.dFechaCompra = dmy(2, 5, 2024);
    const auto [interest, readjusted] = accruedAtCalculation(in.dFechaCompra);
    const auto [fromCoupon, r2] = accruedAtCalculation(dmy(1, 4, 2024));
    ASSERT_LT(interest, fromCoupon);
    method(u"VALCPA+I"_s);
    out.ValorInvertidoUM = 990;
    o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.ValorInvertidoUM, 990 + interest, 1e-9);
}

TEST_F(MarketValuation, RecalculatedPurchaseRateByPeriod) {
    in.sMoneda_Conversion = u"UF"_s;
    method(u"REC-TIRCPA"_s);

    // A stored rate for the current coupon (the eleventh, due 1 October 2024) is used as it is.
    env.exec(u"INSERT INTO YQ_TRA_OMD_TASA_REC (Empresa, Transaccion, Folio_interno, Item_Omd, Nro_Cupon,"
             " Fecha_Cupon, Tasa_Cpa_Recalculada, Tasa_Cupon) VALUES ('CORDILLERA', 'CRF', '9001', 1, 11,"
             " '2024-04-01', 2.9, 2.2)"_s);
    Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(out.Rate_Used_Valuacion, 2.9);
    EXPECT_NEAR(out.ValorInvertidoUM, reference(u"PTE"_s, 2.9).ValorInvertidoUM, 1e-9);
    EXPECT_EQ(out.Tipo_Valuacion, u"REC-TIRCPA"_s);

    // In the first coupon period the purchase rate, nothing read.
    in.dFechaEmision = dmy(1, 4, 2019);
    in.dFechaCompra = dmy(2, 4, 2019);
    in.dFechaCalculo = in.dFechaCalculoOriginal = dmy(28, 6, 2019);
    in.Tabla_Desarr_Cargada.clear();
    o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(out.Rate_Used_Valuacion, 3.1);
}

// The purchase-based methods in UF: the demo has no UF in pesos before 2024, when their accruals
// start. CMPC H pays no amortisation before 2029, so S = N and nothing is capitalised.
TEST_F(MarketValuation, RateAtPurchaseFamily) {
    in.sMoneda_Conversion = u"UF"_s;
    const double purchase = 990;
    // The clean purchase value: the purchase value without the interest accrued since 1 October 2023.
    in.dFechaCalculo = in.dFechaCalculoOriginal = in.dFechaCompra;
    const double clean = purchase - accruedAtCalculation(dmy(1, 10, 2023)).first;
    ASSERT_LT(clean, purchase - 4);

    // Valued on the purchase date, the rate at purchase gives the clean purchase value back.
    for (const char* type : {"TIRK (C)", "TIRK (K)"}) {
        method(QString::fromUtf8(type));
        out.ValorInvertidoUM = purchase;
        const Outcome o = value();
        ASSERT_TRUE(o.ok) << type << ": " << o.message.toStdString();
        EXPECT_NEAR(out.ValorInvertidoUM, clean, 1e-3) << type;
        EXPECT_EQ(out.ValorInvertidoMC, out.ValorInvertidoUM) << type;
    }
    const double purchaseRate = out.Rate_Used_Valuacion;
    // Only the amortisation is discounted: the bullet of 1000 in 2029 worth the clean value.
    const double years = (in.dFechaVencimiento - in.dFechaCompra) / 365;
    EXPECT_NEAR(1000 / std::pow(1 + purchaseRate / 100, years), clean, 0.5);

    // Later, the same rate: (K) and (C) agree without a readjustment outside the index, and "+I"
    // adds the interest accrued since 1 April 2024 and finds the rate of that dirty value.
    in.dFechaCalculo = in.dFechaCalculoOriginal = dmy(26, 6, 2024);
    const double interest = accruedAtCalculation(dmy(1, 4, 2024)).second;
    double values[4] = {};
    int i = 0;
    for (const char* type : {"TIRK (C)", "TIRK (K)", "TIRK+I (C)", "TIRK+I (K)"}) {
        method(QString::fromUtf8(type));
        out.ValorInvertidoUM = purchase;
        const Outcome o = value();
        ASSERT_TRUE(o.ok) << type << ": " << o.message.toStdString();
        values[i++] = out.ValorInvertidoUM;
    }
    EXPECT_GT(values[0], clean);  // a discount bond accretes towards par
    EXPECT_NEAR(values[1], values[0], 1e-6);
    EXPECT_NEAR(values[2], values[0] + interest, 1e-6);
    EXPECT_NEAR(values[3], values[2], 1e-6);
    // The dirty value's rate discounts the whole flows to that value.
    EXPECT_NEAR(reference(u"PTE"_s, out.Rate_Used_Valuacion).ValorInvertidoUM, values[3], 1e-3);
    EXPECT_EQ(in.sMoneda_Conversion, u"UF"_s);
}

TEST_F(MarketValuation, AmortisedCostAccretesInAStraightLine) {
    in.sMoneda_Conversion = u"UF"_s;
    const double purchase = 990;
    in.dFechaCalculo = in.dFechaCalculoOriginal = in.dFechaCompra;
    const double clean = purchase - accruedAtCalculation(dmy(1, 10, 2023)).first;
    in.dFechaCalculo = in.dFechaCalculoOriginal = dmy(26, 6, 2024);
    const double interest = accruedAtCalculation(dmy(1, 4, 2024)).second;
    // Exact days from the purchase to the maturity and to the date.
    const double T = in.dFechaVencimiento - in.dFechaCompra;
    const double E = in.dFechaCalculo - in.dFechaCompra;
    const double accreted = clean + (1000 - clean) * E / T;

    method(u"AC+PL"_s);
    out.ValorInvertidoUM = purchase;
    Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.ValorInvertidoUM, accreted, 1e-3);
    EXPECT_NEAR(reference(u"PTE"_s, out.Rate_Used_Valuacion).ValorInvertidoUM, accreted, 1e-3);

    method(u"AC+INT+PL"_s);
    out.ValorInvertidoUM = purchase;
    o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.ValorInvertidoUM, accreted + interest, 1e-3);
    EXPECT_NEAR(out.ValorInvertidoMC, out.ValorInvertidoUM, 1e-9);
    EXPECT_NEAR(reference(u"PTE"_s, out.Rate_Used_Valuacion).ValorInvertidoUM, accreted + interest, 1e-3);
}

// CMPC H pays a fixed rate: the value at the recalculated rate on the new table is the value at
// the old rate on the old one, so every recalculation gives the rate it started from.
TEST_F(MarketValuation, RecalculatedPurchaseRatesAreStoredCouponByCoupon) {
    in.sMoneda_Conversion = u"UF"_s;
    method(u"REC-TIRCPA"_s);
    auto stored = [this] {
        std::vector<std::pair<int, double>> rows;
        core::Query q(env.db());
        q.prepare(u"SELECT Nro_Cupon, Tasa_Cpa_Recalculada, Tasa_Cupon FROM YQ_TRA_OMD_TASA_REC"
                  " WHERE Folio_interno = '9001' ORDER BY Nro_Cupon"_s);
        q.exec();
        while (q.next()) {
            rows.emplace_back(q.asInt(0), q.asDouble(1));
            EXPECT_EQ(q.asDouble(2), 2.2);
        }
        return rows;
    };

    // Only coupon 9 stored: coupons 10 and 11 are filled from it before valuing at the eleventh's.
    env.exec(u"INSERT INTO YQ_TRA_OMD_TASA_REC (Empresa, Transaccion, Folio_interno, Item_Omd, Nro_Cupon,"
             " Fecha_Cupon, Tasa_Cpa_Recalculada, Tasa_Cupon) VALUES ('CORDILLERA', 'CRF', '9001', 1, 9,"
             " '2023-10-01', 2.9, 2.2)"_s);
    Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    auto rows = stored();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].first, 10);
    EXPECT_EQ(rows[2].first, 11);
    EXPECT_NEAR(rows[1].second, 2.9, 1e-4);
    EXPECT_NEAR(rows[2].second, 2.9, 1e-4);
    EXPECT_EQ(out.Rate_Used_Valuacion, rows[2].second);
    EXPECT_NEAR(out.ValorInvertidoUM, reference(u"PTE"_s, rows[2].second).ValorInvertidoUM, 1e-9);

    // On the date of coupon 11 the rate of coupon 12 is stored and used; again on that date, the
    // row is replaced.
    in.dFechaCalculo = in.dFechaCalculoOriginal = dmy(1, 10, 2024);
    for (int run = 0; run < 2; ++run) {
        o = value();
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        rows = stored();
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[3].first, 12);
        EXPECT_NEAR(rows[3].second, 2.9, 1e-4);
        EXPECT_NEAR(out.Rate_Used_Valuacion, rows[3].second, 1e-9);  // stored through the driver
    }
}

// A run values the position inside its transaction, storing the recalculated rates of coupons 10
// and 11, then fails: its tables are as before, the stored rates gone with its own rows.
TEST_F(MarketValuation, ARunThatFailsAfterStoringARecalculatedRateKeepsNoneOfIt) {
    in.sMoneda_Conversion = u"UF"_s;
    method(u"REC-TIRCPA"_s);
    env.exec(u"INSERT INTO YQ_TRA_OMD_TASA_REC (Empresa, Transaccion, Folio_interno, Item_Omd, Nro_Cupon,"
             " Fecha_Cupon, Tasa_Cpa_Recalculada, Tasa_Cupon) VALUES ('CORDILLERA', 'CRF', '9001', 1, 9,"
             " '2023-10-01', 2.9, 2.2)"_s);
    const QStringList tables{u"YQ_TRA_OMD_TASA_REC"_s, u"YQ_RES_MERCADO"_s};
    const test::TableSnapshot before(env, tables);
    {
        core::TransactionGuard run(env.db());
        env.exec(u"DELETE FROM YQ_RES_MERCADO WHERE Empresa = 'CORDILLERA'"_s);
        const Outcome o = value();
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_TRUE(env.db().InTransaction());
        EXPECT_EQ(
            env.db().scalar(u"SELECT COUNT(*) FROM YQ_TRA_OMD_TASA_REC WHERE Folio_interno = '9001'"_s).toInt(), 3);
    }
    EXPECT_EQ(test::TableSnapshot(env, tables), before);
}

TEST_F(MarketValuation, RateOfTheHeldValue) {
    in.sMoneda_Conversion = u"UF"_s;
    method(u"PRESENTE"_s);
    for (const double rate : {-0.5, 3.4, 12.0}) {
        out.ValorInvertidoUM = reference(u"PTE"_s, rate).ValorInvertidoUM;
        const Outcome o = value(u"TIR_VALUACION"_s);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(out.TasaCalculo, rate, 1e-4);
    }
}

TEST_F(MarketValuation, CleanValueTakesOffTheInterestAccruedSinceTheLastMaturity) {
    in.sMoneda_Conversion = u"UF"_s;
    const TRegistro_Valoriza_Out loaded = reference(u"PAR"_s);
    out = loaded;
    in.Descriptor_Cargado = in.Tabla_Desarr_Cargada = u"SI"_s;
    out.ValorInvertidoUM = 1000;
    const auto [interest, readjusted] = accruedAtCalculation(dmy(1, 4, 2024));
    Outcome o;
    Valoriza_General::Limpia_Valor_Interes(in, out, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.ValorInvertidoUM, 1000 - interest, 1e-6);
    EXPECT_NEAR(out.ValorInvertidoMC, 1000 - interest, 1e-4);
}

}  // namespace

namespace {

TEST_F(MarketValuation, IndexedRateLeavesTheHeldValueAsGiven) {
    in.sMoneda_Conversion = u"UF"_s;
    method(u"T_REA+R_IK"_s);
    out.TasaCalculo = 3;
    Outcome o = value();
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // No readjustment exception: the present value with the original coupon values.
    EXPECT_NEAR(out.ValorInvertidoUM, reference(u"PTE"_s, 3).ValorInvertidoUM, 1e-6);
    EXPECT_EQ(in.sValor_Cupon_Original, u"N"_s);

    // The rate of a held value: with no readjustment outside the index and no amortisation, the
    // rate of the present value; the value held comes back untouched.
    const double held = reference(u"PTE"_s, 3.4).ValorInvertidoUM;
    out.ValorInvertidoUM = held;
    o = value(u"TIR_VALUACION"_s);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_NEAR(out.TasaCalculo, 3.4, 1e-4);
    EXPECT_EQ(out.ValorInvertidoUM, held);
    EXPECT_EQ(in.sValor_Cupon_Original, u"N"_s);
}

}  // namespace
