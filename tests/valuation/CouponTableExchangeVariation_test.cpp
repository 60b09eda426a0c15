// The exchange-variation step of the coupon table load, on the Central Bank's demo bond: the UF
// went from 37549.36 (24 June 2024) to 37564.36 (28 June 2024), the dates the exception names.

#include <gtest/gtest.h>

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "caches/ExchangeVariationCache.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;

double round4(double value) {
    return std::round(value * 1e4) / 1e4;
}

constexpr double kUfStart = 37549.36;
constexpr double kUfEnd = 37564.36;
constexpr double kInterest = 1.4889;  // per 100, every coupon

// The rule: (end value / start value - 1) x percentage / 100 + 1.
double variation(double start, double end, double percentage = 100) {
    return (end / start - 1) * percentage / 100 + 1;
}

struct Exception {
    QString cuponDesde = u"NULL"_s;
    QString cuponHasta = u"NULL"_s;
    QString fechaDesde = u"'2020-01-01'"_s;
    double porcentaje = 100;
    QString inicio = u"'2024-06-24'"_s;
    QString termino = u"'2024-06-28'"_s;
    QString pagaReajuste = u"NO"_s;
    QString noInteres = u"NO"_s;
    QString soloVctos = u"NO"_s;
    QString dependeOperacion = u"NO"_s;

    QString sql() const {
        return u"INSERT INTO YQ_FIN_EXCP_VARCAM (Codigo_Emisor, Codigo_Instrumento, Serie, Cupon_Desde, "
               u"Cupon_Hasta,"
               " Fecha_Desde, Fecha_Hasta, Ptje_Aplica_Reajuste, Codigo_MondInd, Cod_Tratam_Inicio,"
               " Cod_Tratam_Termino, Fecha_Inicio_Tratamiento, Fecha_Termino_Tratamiento, "
               "Paga_Reajuste_Capital,"
               " No_Considera_en_Interes, Solo_Aplica_en_Vctos, No_Considera_Negativos, Depende_de_Operacion)"
               " VALUES ('BCENTRAL', 'BCU', 'BCU0300130', %1, %2, %3, NULL, %4, 'UF', 'VCFECHA', 'VCFECHA', "
               "%5,"
               " %6, '%7', '%8', '%9', 'NO', '%10')"_s.arg(cuponDesde, cuponHasta, fechaDesde)
                   .arg(porcentaje)
                   .arg(inicio, termino, pagaReajuste, noInteres, soloVctos, dependeOperacion);
    }
};

using test::Outcome;

class CouponTableExchangeVariation : public ::testing::Test {
  protected:
    void SetUp() override {
        // The variation runs between the exception's own dates, untreated.
        env.exec(
            u"INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia,"
            " Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('VCFECHA', 0, 'DIA', 'N', 'D', 'FECHA', "
            "'CL', 0,"
            " 'N')"_s);
    }

    // The exceptions are read through the cache: it is reloaded after every change of rows.
    void changeExceptions(const QString& sql) {
        env.exec(sql);
        DM_FuncionesMemory().Carga_Excepcion_Cambiaria_Mem();
    }

    Outcome load(TDateTime calculo = dmy(28, 6, 2024), bool analyse = true) {
        Outcome o;
        DM_ComunInversiones().Carga_Descriptor(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, descriptor, o.title,
                                               o.message, o.ok);
        EXPECT_TRUE(o.ok);
        fechas = TRegistro_Fechas{};
        fechas.Fecha_Emision = descriptor.FECHA_EMISION;
        fechas.Fecha_Compra = dmy(2, 1, 2024);
        fechas.Fecha_Calculo = calculo;
        DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(table, u"BCU0300130"_s, descriptor, fechas, QString(),
                                                     false, analyse, o.title, o.message, o.ok);
        return o;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TArray_Mem_Desarr table;
    TReg_descriptor descriptor;
    TRegistro_Fechas fechas;
};

TEST_F(CouponTableExchangeVariation, FactorAppliedAndReRounded) {
    Exception half;
    half.porcentaje = 50;
    struct Case {
        const char* name;
        Exception exception;
        double factor;  // of coupon 5 (matured 1 January 2022)
    } cases[] = {
        {"whole variation", Exception{}, variation(kUfStart, kUfEnd)},
        {"half of it", half, variation(kUfStart, kUfEnd, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changeExceptions(u"DELETE FROM YQ_FIN_EXCP_VARCAM;"_s + c.exception.sql());
        const Outcome o = load();
        ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
        const TRegArrayMemDesarr& coupon = table[5];
        EXPECT_DOUBLE_EQ(coupon.Factor_Varcam, c.factor);
        EXPECT_EQ(coupon.Cod_Moneda_Ind, u"UF"_s);
        EXPECT_EQ(coupon.Cod_Tratam_Inicio, u"VCFECHA"_s);
        EXPECT_EQ(coupon.Valor_Ind_Inicio, kUfStart);
        EXPECT_EQ(coupon.Valor_Ind_Termino, kUfEnd);
        EXPECT_EQ(coupon.Fecha_Inicio, dmy(24, 6, 2024));
        EXPECT_EQ(coupon.Fecha_Termino, dmy(28, 6, 2024));
        // Varied, then rounded to the descriptor's 4 decimals; the originals keep the loaded values.
        EXPECT_DOUBLE_EQ(coupon.Interes, round4(kInterest * c.factor));
        EXPECT_EQ(coupon.Interes_Original, kInterest);
        EXPECT_DOUBLE_EQ(table[20].Amortizacion, round4(100 * c.factor));
        EXPECT_EQ(table[20].Amortizacion_Original, 100);
        EXPECT_EQ(coupon.Reajuste_Capital_Pagado, 0);
        EXPECT_DOUBLE_EQ(coupon.Valor_Cupon, coupon.Interes);
    }
}

TEST_F(CouponTableExchangeVariation, FlagsRangesAndValidity) {
    const double ratio = variation(kUfStart, kUfEnd);
    Exception paysReadjustment;
    paysReadjustment.pagaReajuste = u"SI"_s;
    Exception interestKept;
    interestKept.noInteres = u"SI"_s;
    Exception maturedOnly;
    maturedOnly.soloVctos = u"SI"_s;
    Exception fromCoupon19;
    fromCoupon19.cuponDesde = u"19"_s;
    Exception notYetValid;
    notYetValid.fechaDesde = u"'2024-07-01'"_s;
    Exception reversed;
    reversed.inicio = u"'2024-06-28'"_s;
    reversed.termino = u"'2024-06-24'"_s;

    struct Case {
        const char* name;
        Exception exception;
        int coupon;
        double factor;
        double interest;
        double readjustment;
    } cases[] = {
        // A coupon without amortisation pays the readjustment of its balance of 100.
        {"pays the capital readjustment", paysReadjustment, 5, ratio, round4(kInterest * ratio),
         100 * ratio - 100},
        {"interest not varied", interestKept, 5, ratio, kInterest, 0},
        {"matured only: coupon 8 (1 January 2024)", maturedOnly, 8, ratio, round4(kInterest * ratio), 0},
        {"matured only: coupon 9 (1 July 2024)", maturedOnly, 9, 1, kInterest, 0},
        {"outside the coupon range", fromCoupon19, 18, 1, kInterest, 0},
        {"inside the coupon range", fromCoupon19, 19, ratio, round4(kInterest * ratio), 0},
        {"not yet valid", notYetValid, 5, 1, kInterest, 0},
        {"end before the start", reversed, 5, 1, kInterest, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changeExceptions(u"DELETE FROM YQ_FIN_EXCP_VARCAM;"_s + c.exception.sql());
        const Outcome o = load();
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        const TRegArrayMemDesarr& coupon = table[static_cast<std::size_t>(c.coupon)];
        EXPECT_DOUBLE_EQ(coupon.Factor_Varcam, c.factor);
        EXPECT_DOUBLE_EQ(coupon.Interes, c.interest);
        EXPECT_DOUBLE_EQ(coupon.Reajuste_Capital_Pagado, c.readjustment);
        EXPECT_DOUBLE_EQ(coupon.Valor_Cupon, coupon.Interes + coupon.Amortizacion + c.readjustment);
    }
}

TEST_F(CouponTableExchangeVariation, ReversedDatesCountWhenTheTransactionAllowsIt) {
    env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VARCAM', 'FECHA_INVERSA')"_s);
    Exception reversed;
    reversed.inicio = u"'2024-06-28'"_s;
    reversed.termino = u"'2024-06-24'"_s;
    changeExceptions(reversed.sql());
    ASSERT_TRUE(load().ok);
    EXPECT_DOUBLE_EQ(table[5].Factor_Varcam, variation(kUfEnd, kUfStart));
}

TEST_F(CouponTableExchangeVariation, WithoutTheAnalysisNothingVaries) {
    changeExceptions(Exception{}.sql());
    ASSERT_TRUE(load(dmy(28, 6, 2024), false).ok);
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(table[k].Factor_Varcam, 1.0);
        EXPECT_EQ(table[k].Interes, kInterest);
        EXPECT_EQ(table[k].Cod_Moneda_Ind, QString());
    }
}

TEST_F(CouponTableExchangeVariation, AMissingIndexValueStopsAtThatCoupon) {
    Exception fromCoupon3;
    fromCoupon3.cuponDesde = u"3"_s;
    fromCoupon3.inicio = u"'1990-01-01'"_s;
    changeExceptions(fromCoupon3.sql());
    Outcome o = load();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, u"Factor de Variación"_s);
    EXPECT_EQ(o.message, u"No se encontro valor para 'UF\nA fecha : 01/01/1990"_s);
    EXPECT_EQ(table[2].Factor_Varcam, 1.0);
    EXPECT_EQ(table[2].Interes, kInterest);

    // The end of the variation is the calculation date at the latest: no value on 1 January 2025.
    changeExceptions(
        u"UPDATE YQ_FIN_EXCP_VARCAM SET Fecha_Inicio_Tratamiento = '2024-06-24',"
        " Fecha_Termino_Tratamiento = '2025-06-30'"_s);
    o = load(dmy(1, 1, 2025));
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, u"No se encontro valor para 'UF'\nA fecha : 01/01/2025"_s);
}

TEST_F(CouponTableExchangeVariation, CacheAnswersByCouponAndDate) {
    Exception early;
    early.cuponHasta = u"10"_s;
    early.porcentaje = 50;
    Exception later;
    later.fechaDesde = u"'2024-01-01'"_s;
    later.porcentaje = 80;
    later.dependeOperacion = u"SI"_s;
    env.exec(early.sql() + u";"_s + later.sql());

    ExchangeVariationCache cache;
    cache.load(dmBaseDatos().Conexion_BaseDatos);
    TReg_Excepcion_Variacion_Cambiaria e;
    // The exception that started last wins where both apply.
    ASSERT_TRUE(cache.find(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 5, dmy(28, 6, 2024), e));
    EXPECT_EQ(e.fPtje_Aplica_Reajuste, 80);
    ASSERT_TRUE(cache.find(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 5, dmy(31, 12, 2023), e));
    EXPECT_EQ(e.fPtje_Aplica_Reajuste, 50);
    EXPECT_FALSE(cache.find(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 11, dmy(31, 12, 2023), e));
    EXPECT_FALSE(cache.find(u"CMPC"_s, u"BE"_s, u"H"_s, 5, dmy(28, 6, 2024), e));
    EXPECT_TRUE(cache.dependsOnOperation(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s));
    EXPECT_FALSE(cache.dependsOnOperation(u"CMPC"_s, u"BE"_s, u"H"_s));
}

}  // namespace
