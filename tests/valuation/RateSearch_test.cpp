// The rate search through the valuation entry: each demo bond is valued at a rate (kind "AMBOS"),
// then the entry is asked for the rate of that present value (kind "TIR") and must give the rate
// back; a value that no rate in the search range reaches fails with the range in the message.
// The closed-form rate of an instrument without coupons is checked against the formula written here.

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "records/ValuationRecords.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "DemoBondFlows.h"
#include "valuation/engine/DiscountRates.h"
#include "valuation/engine/ParPresentValue.h"
#include "valuation/entry/RateSearch.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;
using test::Outcome;

const TDateTime kValuationDate = dmy(28, 6, 2024);

struct BondCase {
    const char* name;
    QString emisor, instrumento, serie;
    double nominal;
};

const BondCase kBonds[] = {
    {"BulletUSD", u"CMPC"_s, u"BE"_s, u"U"_s, 250000},
    {"AmortisingCLP", u"BESTADO"_s, u"BB"_s, u"D"_s, 300000000},
    {"UfIndexed", u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 10000},
};

const double kRates[] = {-1, 0, 2.5, 5, 10, 20, 30};

void startSession(bool batch) {
    test::startDemoUserSession();
    if (batch) {
        DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
        DM_FuncionesMemory().Carga_Valores_Memoria_Libros_Contables(
            kValuationDate, kValuationDate, kValuationDate, true, false, false, QString(), QString());
    }
}

struct Valuation {
    Outcome o;
    TRegistro_Valoriza_Out out;
};

// The nominal of the bond through the entry: kind "AMBOS" at the rate, kind "TIR" for the amount.
Valuation value(const demo_bonds::Bond& b, const QString& kind, double nominal, double rate, double amount) {
    TRegistro_Valoriza_In in = demo_bonds::seriesInput(b, kValuationDate);
    in.Valoriza_Par_Pte = kind;
    in.dFechaCompra = dmy(1, 3, 2024);
    in.dFechaPago = dmy(1, 3, 2024);
    in.Empresa = u"CORDILLERA"_s;
    Valuation v;
    v.out.Nominales = nominal;
    v.out.TasaCalculo = rate;
    v.out.ValorInvertidoUM = amount;
    Valoriza_General::Valoriza_Registro(in, v.out, v.o.title, v.o.message, v.o.ok);
    return v;
}

// The present value in UM of the nominal at the rate.
double presentValueAt(const demo_bonds::Bond& b, double nominal, double rate) {
    const Valuation v = value(b, u"AMBOS"_s, nominal, rate, 0);
    EXPECT_TRUE(v.o.ok) << v.o.message.toStdString();
    return v.out.ValorInvertidoUM;
}

struct Search {
    Outcome o;
    double rate = 0;
    double tirDesarr = 0;
};

Search rateOf(const demo_bonds::Bond& b, double nominal, double amount) {
    const Valuation v = value(b, u"TIR"_s, nominal, 0, amount);
    return {v.o, v.out.TasaCalculo, v.out.TIR_Desarr};
}

class RateSearchRoundTrip : public ::testing::TestWithParam<std::tuple<BondCase, bool>> {};

TEST_P(RateSearchRoundTrip, GivesBackTheRateOfTheValue) {
    const auto& [bondCase, batch] = GetParam();
    test::TestEnv env(test::TestEnv::WithDemoData);
    // The demo accepts 0.5 % to 6 % for its UF bond; the table goes beyond on purpose.
    env.exec(u"DELETE FROM YQ_FIN_RANGO_TASA"_s);
    startSession(batch);
    const demo_bonds::Bond bond =
        demo_bonds::readBond(env.db(), bondCase.emisor, bondCase.instrumento, bondCase.serie, kValuationDate);
    for (const double rate : kRates) {
        SCOPED_TRACE(rate);
        const double amount = presentValueAt(bond, bondCase.nominal, rate);
        const Search s = rateOf(bond, bondCase.nominal, amount);
        ASSERT_TRUE(s.o.ok) << s.o.title.toStdString() << ": " << s.o.message.toStdString();
        // The amount handed in is rounded to its currency, so the rate found is the one of the
        // rounded amount: the same rate to within a thousandth of a basis point.
        EXPECT_NEAR(s.rate, rate, 1e-5);
        // The demo's present-value rate code is already effective annual: no conversion.
        EXPECT_NEAR(s.tirDesarr, s.rate, 1e-9);
        EXPECT_EQ(presentValueAt(bond, bondCase.nominal, s.rate), amount);
        EXPECT_LE(Funciones_Valorizacion::presentValuesOfLastSearch(), 40);
    }
}

INSTANTIATE_TEST_SUITE_P(DemoBonds, RateSearchRoundTrip,
                         ::testing::Combine(::testing::ValuesIn(kBonds), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Batch" : "_Database");
                         });

class RateSearchLimits : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        bond = demo_bonds::readBond(env.db(), u"CMPC"_s, u"BE"_s, u"U"_s, kValuationDate);
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
    demo_bonds::Bond bond;
};

TEST_F(RateSearchLimits, AValueNoRateReachesFailsWithTheRangeSearched) {
    const double amount = 1000 * presentValueAt(bond, 250000, 5);
    const Search s = rateOf(bond, 250000, amount);
    EXPECT_FALSE(s.o.ok);
    EXPECT_EQ(s.o.title, u"Busqueda Tasa Interna de Retorno"_s);
    EXPECT_TRUE(s.o.message.startsWith(u"No se pudo determinar una tasa para obtener el valor: "_s))
        << s.o.message.toStdString();
    EXPECT_TRUE(s.o.message.endsWith(
        u"\nRango de Tasas utilizado para la busqueda \n     Limite Tasa Inferior: -29\n     Limite Tasa Superior: 50"_s))
        << s.o.message.toStdString();
    EXPECT_LT(Funciones_Valorizacion::presentValuesOfLastSearch(), 1000);
}

TEST_F(RateSearchLimits, TheInstrumentsAcceptedRangeBoundsTheSearch) {
    // Ticker and instrument first; the blank-instrument row for the ticker is not reached.
    env.exec(
        u"INSERT INTO YQ_FIN_RANGO_TASA VALUES ('BE', '%1', '2024-01-01', NULL, 1, 8);"
        u"INSERT INTO YQ_FIN_RANGO_TASA VALUES (' ', '%1', '2024-01-01', NULL, 0, 40)"_s.arg(bond.ticker));
    const Search inside = rateOf(bond, 250000, presentValueAt(bond, 250000, 6.5));
    ASSERT_TRUE(inside.o.ok) << inside.o.message.toStdString();
    EXPECT_NEAR(inside.rate, 6.5, 1e-6);

    const Search outside = rateOf(bond, 250000, presentValueAt(bond, 250000, 12));
    EXPECT_FALSE(outside.o.ok);
    EXPECT_TRUE(outside.o.message.endsWith(u"Limite Tasa Inferior: 1\n     Limite Tasa Superior: 8"_s))
        << outside.o.message.toStdString();
}

// ---- The searches called directly on a loaded bond -------------------------------------------------

// The dollar bullet bond's descriptor, coupon table and formulas as the entry loaded them, searched
// without the entry: the margin search, and the general search on the percentage of par.
class DirectSearch : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        load(u"CMPC"_s, u"BE"_s, u"U"_s);
    }

    void load(const QString& emisor, const QString& instrumento, const QString& serie) {
        bond = demo_bonds::readBond(env.db(), emisor, instrumento, serie, kValuationDate);
        loaded = value(bond, u"AMBOS"_s, kNominal, 5, 0);
        ASSERT_TRUE(loaded.o.ok) << loaded.o.message.toStdString();
        Outcome o;
        DM_FuncionesMemory().carga_parametros_formulas_Mem(loaded.out.RegDes.COD_CALC_PAR_D,
                                                           loaded.out.RegDes.COD_CALC_TIR_D, formulaPar, o.ok,
                                                           o.message, o.title, formulaTir);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        fechas.Fecha_Calculo = kValuationDate;
        fechas.Fecha_Calculo_Original = kValuationDate;
        fechas.Fecha_Emision = bond.issue;
        fechas.Fecha_Compra = dmy(1, 3, 2024);
        fechas.Fecha_Pago = dmy(1, 3, 2024);
        fechas.Fecha_Vencimiento = bond.coupons.back().paid;
    }

    struct Trial {
        double um = 0;
        double percentage = 0;
    };
    Trial presentValue(double rate, double nominal = kNominal) {
        Trial t;
        double perBase = 0;
        double tax = 0;
        Outcome o;
        Funciones_Valorizacion::Valor_PTE(formulaPar, formulaTir, u"S"_s, loaded.out.Array_Mem_Desarr, bond.ticker,
                                          loaded.out.RegDes, rate, 0, fechas, nominal, loaded.out.Valor_Par_Base,
                                          loaded.out.Valor_Par_UM, false, false, u"TIR"_s, u"N"_s, QString(),
                                          nominal, 0, QString(), perBase, t.um, t.percentage, tax, o.title,
                                          o.message, o.ok);
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        return t;
    }

    using Routine = decltype(&Funciones_Valorizacion::Calculo_TIR);
    Search search(Routine routine, double amount, double percentage, double nominal = kNominal) {
        Search s;
        double perBase = 0;
        routine(formulaPar, formulaTir, u"S"_s, loaded.out.Array_Mem_Desarr, bond.ticker, loaded.out.RegDes, fechas,
                nominal, loaded.out.Valor_Par_Base, loaded.out.Valor_Par_UM, false, false, u"N"_s, QString(),
                QString(), s.rate, s.tirDesarr, perBase, amount, percentage, s.o.title, s.o.message, s.o.ok);
        return s;
    }

    static constexpr double kNominal = 250000;
    test::TestEnv env{test::TestEnv::WithDemoData};
    demo_bonds::Bond bond;
    Valuation loaded;
    TRegFormulaPAR formulaPar;
    TRegFormulaTIR formulaTir;
    TRegistro_Fechas fechas;
};

TEST_F(DirectSearch, MarginSearchMatchesTheAmountToFourDecimals) {
    for (const double rate : {-1.0, 4.0, 30.0}) {
        SCOPED_TRACE(rate);
        const double amount = presentValue(rate).um;
        const Search s = search(Funciones_Valorizacion::Calculo_TIR_PTE, amount, 0);
        ASSERT_TRUE(s.o.ok) << s.o.message.toStdString();
        EXPECT_EQ(std::llround(presentValue(s.rate).um * 10000), std::llround(amount * 10000));
        EXPECT_NEAR(s.rate, rate, 1e-6);
    }
    const Search s = search(Funciones_Valorizacion::Calculo_TIR_PTE, 1e12, 0);
    EXPECT_FALSE(s.o.ok);
    EXPECT_EQ(s.o.title, u"Tasa Interna de Retorno"_s);
    EXPECT_TRUE(s.o.message.startsWith(u"No se pudo determinar Tasa\nIteraciones: "_s)) << s.o.message.toStdString();
    EXPECT_TRUE(s.o.message.contains(u"\nBuscado: 1000000000000\nCalculado: "_s)) << s.o.message.toStdString();
}

// On a large position one step of the rate moves the value by more than the search's tolerance:
// the rate whose value comes closest is the answer, and both searches give the yield back.
TEST_F(DirectSearch, LargePositionsGiveTheirYieldBack) {
    env.exec(u"DELETE FROM YQ_FIN_RANGO_TASA"_s);
    struct BondKind {
        const char* name;
        QString emisor, instrumento, serie;
    };
    const BondKind bonds[] = {{"bullet", u"CMPC"_s, u"BE"_s, u"U"_s},
                              {"amortising", u"BESTADO"_s, u"BB"_s, u"D"_s}};
    for (const BondKind& b : bonds) {
        load(b.emisor, b.instrumento, b.serie);
        for (const double amount : {1e6, 1e10, 1e13}) {
            for (const double rate : {-1.0, 0.0, 2.5, 7.0, 30.0}) {
                SCOPED_TRACE(std::string(b.name) + " " + std::to_string(amount) + " at " + std::to_string(rate));
                // The nominal whose present value at the rate is about the amount.
                const double nominal = amount / presentValue(rate, 1).um;
                const double exact = presentValue(rate, nominal).um;
                const Search general = search(Funciones_Valorizacion::Calculo_TIR, exact, 0, nominal);
                ASSERT_TRUE(general.o.ok) << general.o.message.toStdString();
                EXPECT_NEAR(general.rate, rate, 1e-6);
                const Search margin = search(Funciones_Valorizacion::Calculo_TIR_PTE, exact, 0, nominal);
                ASSERT_TRUE(margin.o.ok) << margin.o.message.toStdString();
                EXPECT_NEAR(margin.rate, rate, 1e-6);
            }
        }
    }
    // A value beyond every rate of the range still fails, however large.
    const double nominal = 1e13 / presentValue(5, 1).um;
    const Search beyond = search(Funciones_Valorizacion::Calculo_TIR, 2 * presentValue(-29, nominal).um, 0, nominal);
    EXPECT_FALSE(beyond.o.ok);
    EXPECT_EQ(beyond.o.title, u"Busqueda Tasa Interna de Retorno"_s);
}

TEST_F(DirectSearch, PercentageOfParIsMatchedToTwoDecimals) {
    formulaTir.Valoriza_Sobre = u"PORCENPAR"_s;
    const double target = std::round(presentValue(6).percentage * 100) / 100;
    const Search s = search(Funciones_Valorizacion::Calculo_TIR, 0, target);
    ASSERT_TRUE(s.o.ok) << s.o.message.toStdString();
    EXPECT_EQ(std::round(presentValue(s.rate).percentage * 100) / 100, target);
    EXPECT_NEAR(s.rate, 6, 0.05);

    // A third decimal can never be matched by the two-decimal percentage computed.
    const Search never = search(Funciones_Valorizacion::Calculo_TIR, 0, target + 0.005);
    EXPECT_FALSE(never.o.ok);
    EXPECT_EQ(never.o.title, u"Busqueda Tasa Interna de Retorno"_s);
}

// The simple projection: the rate that meets the purchase value on the table as it stood at
// purchase discounts every coupon from the one current at the calculation date.
TEST_F(DirectSearch, ProjectedRateAtPurchaseDiscountsTheRemainingCoupons) {
    const TDateTime calculo = fechas.Fecha_Calculo;
    fechas.Fecha_Calculo = fechas.Fecha_Compra;
    const double amount = presentValue(5).um;
    fechas.Fecha_Calculo = calculo;
    TArray_Mem_Desarr& table = loaded.out.Array_Mem_Desarr;
    for (TRegArrayMemDesarr& c : table) {
        c.Tasa_de_Descuento = 99;  // what an earlier call left
    }
    Outcome o;
    QString origin;
    Funciones_Valorizacion::Calcula_Tasa_Descuento_ProySimple(formulaPar, formulaTir, u"S"_s, table, bond.ticker,
                                                              loaded.out.RegDes, fechas, kNominal, false, amount,
                                                              origin, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
    EXPECT_EQ(fechas.Fecha_Calculo, calculo);
    int current = 0;
    for (int k = 1; k <= table.lastCoupon; ++k) {
        if (table[k].Fecha_Vcto > calculo) {
            current = k;
            break;
        }
    }
    ASSERT_GT(current, 1);
    EXPECT_EQ(table[current - 1].Tasa_de_Descuento, 99);
    for (int k = current; k <= table.lastCoupon; ++k) {
        EXPECT_NEAR(table[k].Tasa_de_Descuento, 5, 1e-4) << "coupon " << k;
    }
}

// ---- Instruments without coupons -------------------------------------------------------------------

class RateWithoutCoupons : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        fechas.Fecha_Emision = dmy(1, 7, 2023);
        fechas.Fecha_Calculo = dmy(1, 1, 2024);
        fechas.Fecha_Vencimiento = dmy(1, 1, 2025);  // 366 days later
    }

    Search tir(const QString& kind, double nominal, double amount) {
        TArray_Mem_Desarr table(2);
        Search s;
        double presente = 0;
        double porcentaje = 0;
        Funciones_Valorizacion::Calculo_TIR(formulaPar, formulaTir, kind, table, QString(), des, fechas, nominal, 0,
                                            0, false, false, u"N"_s, components, QString(), s.rate, s.tirDesarr,
                                            presente, amount, porcentaje, s.o.title, s.o.message, s.o.ok);
        return s;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TRegFormulaPAR formulaPar;
    TRegFormulaTIR formulaTir;
    TReg_descriptor des;
    TRegistro_Fechas fechas;
    QString components;
};

TEST_F(RateWithoutCoupons, FinalValueOverAmountUnderThePresentValueRate) {
    des.TIPO_NOMINALES = u"F"_s;
    struct Case {
        const char* code;
        double expected;
    };
    const Case cases[] = {
        {"TIR", demo_bonds::roundHalfAwayFromZero((std::pow(110.0 / 100, 365.0 / 366) - 1) * 100, 4)},  // 365, compound
        {"TAB30", demo_bonds::roundHalfAwayFromZero((110.0 / 100 - 1) * (360.0 / 366) * 100, 4)},       // 360, simple
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        des.TASA_VALOR_PTE = QString::fromLatin1(c.code);
        const Search s = tir(u"U"_s, 110, 100);
        ASSERT_TRUE(s.o.ok) << s.o.message.toStdString();
        EXPECT_DOUBLE_EQ(s.rate, c.expected);
        EXPECT_DOUBLE_EQ(s.tirDesarr, c.expected);
    }
}

TEST_F(RateWithoutCoupons, ZeroCases) {
    des.TIPO_NOMINALES = u"F"_s;
    des.TASA_VALOR_PTE = u"TIR"_s;
    {
        SCOPED_TRACE("zero invested amount");
        const Search s = tir(u"U"_s, 110, 0);
        EXPECT_FALSE(s.o.ok);
        EXPECT_EQ(s.o.title, u"Calculo TIR Instrumento sin cupones"_s);
        EXPECT_EQ(s.o.message, u"Valor invertido para calculo de TIR, no puede ser cero."_s);
    }
    {
        SCOPED_TRACE("valued on its maturity");
        fechas.Fecha_Calculo = fechas.Fecha_Vencimiento;
        const Search s = tir(u"U"_s, 110, 100);
        EXPECT_TRUE(s.o.ok) << s.o.message.toStdString();
        EXPECT_EQ(s.rate, 0);
        fechas.Fecha_Calculo = dmy(1, 1, 2024);
    }
    {
        SCOPED_TRACE("amortisation components on the issue date");
        des.TIPO_NOMINALES = u"V"_s;
        components = u"AMORTIZ_TIRK"_s;
        fechas.Fecha_Calculo = fechas.Fecha_Emision;
        const Search s = tir(u"U"_s, 110, 100);
        EXPECT_TRUE(s.o.ok);
        EXPECT_EQ(s.rate, 0);
        EXPECT_EQ(s.tirDesarr, 0);
    }
    {
        SCOPED_TRACE("zero-rate formula");
        formulaTir.Cod_Utiliza_tasa = u"TASA_CERO"_s;
        const Search s = tir(u"S"_s, 110, 100);
        EXPECT_TRUE(s.o.ok);
        EXPECT_EQ(s.rate, 0);
    }
}

}  // namespace
