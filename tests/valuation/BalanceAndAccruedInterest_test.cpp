// Outstanding balances, readjustments, accrued interest and clean values of the demo's UF bond
// (BCU0300130, bullet) and amortising peso bond (BancoEstado D, 5 % of the capital per coupon),
// before, on and after a coupon date. Expected values come from the demo rows read here: the
// development table's balances, the flows discounted at the effective rate and the UF values.

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <optional>
#include <tuple>

#include "DemoBondFlows.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "records/ValuationRecords.h"
#include "support/CouponTables.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/accrual/AccruedInterest.h"
#include "valuation/engine/OutstandingBalance.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using demo_bonds::Bond;
using test::dmy;
using test::Outcome;

constexpr double kUfJune24 = 37549.36;
constexpr double kUfJune28 = 37564.36;

enum class Demo { Uf, Amortising };

struct DemoBond {
    Bond bond;
    double nominal = 0;
    double baseOriginal = 0;
    TReg_descriptor RegDes;
    TArray_Mem_Desarr table;
};

// The series' table as the valuation entry loads it for a par valuation at the date.
void loadTable(DemoBond& d, TDateTime date) {
    TRegistro_Valoriza_In in;
    in.Tipo_Instrumento = u"S"_s;
    in.sEmisor = d.bond.emisor;
    in.sInstrumento = d.bond.instrumento;
    in.sSerie = d.bond.serie;
    in.Nemotecnico = d.bond.ticker;
    in.Nemotecnico_Original = d.bond.ticker;
    in.dTasaEmision = d.bond.issueRate;
    in.sUnidadMonetaria = d.bond.unit;
    in.sTipoNominales = u"F"_s;
    in.dFechaEmision = d.bond.issue;
    in.dFechaVencimiento = d.bond.coupons.back().paid;
    in.dFechaCalculo = date;
    in.dFechaCalculoOriginal = date;
    in.dFechaCompra = d.bond.issue;
    in.dFechaPago = d.bond.issue;
    in.sMoneda_Conversion = u"CLP"_s;
    in.Valoriza_Par_Pte = u"PAR"_s;
    in.Emision_Implicita = u"N"_s;
    TRegistro_Valoriza_Out out;
    out.Nominales = d.nominal;
    Outcome o;
    Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
    d.RegDes = out.RegDes;
    d.table = out.Array_Mem_Desarr;
}

DemoBond demoBond(core::Database& db, Demo which) {
    DemoBond d;
    if (which == Demo::Uf) {
        d.bond = demo_bonds::readBond(db, u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, dmy(28, 6, 2024));
        d.nominal = 10000;
    } else {
        d.bond = demo_bonds::readBond(db, u"BESTADO"_s, u"BB"_s, u"D"_s, dmy(28, 6, 2024));
        d.nominal = 300000000;
    }
    core::Query q(db);
    q.prepare(u"SELECT Base_Original FROM YQ_FIN_DESCRIPTOR WHERE Codigo_Emisor = :e AND Serie = :s"_s);
    q.bindAll({{u":e"_s, d.bond.emisor}, {u":s"_s, d.bond.serie}});
    q.exec();
    EXPECT_TRUE(q.next());
    d.baseOriginal = q.asDouble(0);
    loadTable(d, dmy(28, 6, 2024));
    return d;
}

// The development table's own balance after coupon k, as the demo row states it.
double tableBalance(core::Database& db, const Bond& b, int coupon) {
    core::Query q(db);
    q.prepare(
        u"SELECT Saldo_Insol_Cupon FROM YQ_FIN_DESARR WHERE Codigo_Emisor = :e AND Codigo_Instrumento = :i"
        " AND Serie = :s AND Numero_de_Cupon = :n"_s);
    q.bindAll({{u":e"_s, b.emisor}, {u":i"_s, b.instrumento}, {u":s"_s, b.serie}, {u":n"_s, coupon}});
    q.exec();
    EXPECT_TRUE(q.next()) << "no coupon " << coupon;
    return q.asDouble(0);
}

class BalanceAndAccrual : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
    }

    // The series' UF readjusted by the exchange-variation exception from 24 to 28 June 2024.
    void addUfException() {
        env.exec(
            u"INSERT INTO YQ_SYS_TRATAM (Codigo_Tratam, Cantidad, Unidad, Habiles, Antes_Despues, Referencia,"
            " Codigo_Pais, Dia, Condicion_Mes_Siguiente) VALUES ('VCFECHA', 0, 'DIA', 'N', 'D', 'FECHA', "
            "'CL',"
            " 0, 'N');"
            "INSERT INTO YQ_FIN_EXCP_VARCAM (Codigo_Emisor, Codigo_Instrumento, Serie, Cupon_Desde, "
            "Cupon_Hasta,"
            " Fecha_Desde, Fecha_Hasta, Ptje_Aplica_Reajuste, Codigo_MondInd, Cod_Tratam_Inicio,"
            " Cod_Tratam_Termino, Fecha_Inicio_Tratamiento, Fecha_Termino_Tratamiento, Paga_Reajuste_Capital,"
            " No_Considera_en_Interes, Solo_Aplica_en_Vctos, No_Considera_Negativos, Depende_de_Operacion)"
            " VALUES ('BCENTRAL', 'BCU', 'BCU0300130', NULL, NULL, '2020-01-01', NULL, 100, 'UF', 'VCFECHA',"
            " 'VCFECHA', '2024-06-24', '2024-06-28', 'NO', 'NO', 'NO', 'NO', 'NO')"_s);
        DM_FuncionesMemory().Carga_Excepcion_Cambiaria_Mem();
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

// ---- Outstanding balance --------------------------------------------------------------------------

struct BalanceCase {
    const char* what;
    Demo bond;
    TDateTime date;
    bool withCoupon;
    int balanceAfterCoupon;  // 0: before the first coupon, the original base
};

// BancoEstado D matures its coupon 5 on Friday 1 March 2024, BCU0300130 its coupon 9 on Monday
// 1 July 2024.
const BalanceCase kBalanceCases[] = {
    {"amortising before its first coupon", Demo::Amortising, dmy(1, 10, 2021), false, 0},
    {"amortising before coupon 5", Demo::Amortising, dmy(15, 2, 2024), false, 4},
    {"amortising on coupon 5, paid", Demo::Amortising, dmy(1, 3, 2024), false, 5},
    {"amortising on coupon 5, held", Demo::Amortising, dmy(1, 3, 2024), true, 4},
    {"amortising after coupon 5", Demo::Amortising, dmy(15, 3, 2024), false, 5},
    {"UF before its first coupon", Demo::Uf, dmy(1, 3, 2020), false, 0},
    {"UF before coupon 9", Demo::Uf, dmy(28, 6, 2024), false, 8},
    {"UF on coupon 9, paid", Demo::Uf, dmy(1, 7, 2024), false, 9},
    {"UF on coupon 9, held", Demo::Uf, dmy(1, 7, 2024), true, 8},
    {"UF after coupon 9", Demo::Uf, dmy(5, 7, 2024), false, 9},
};

TEST_F(BalanceAndAccrual, BalancesAreTheTablesBalanceOfTheNominal) {
    for (const Demo which : {Demo::Amortising, Demo::Uf}) {
        DemoBond d = demoBond(env.db(), which);
        ASSERT_FALSE(d.table.empty());
        for (const BalanceCase& c : kBalanceCases) {
            if (c.bond != which) {
                continue;
            }
            SCOPED_TRACE(c.what);
            const double perBase = c.balanceAfterCoupon == 0
                                       ? d.baseOriginal
                                       : tableBalance(env.db(), d.bond, c.balanceAfterCoupon);
            const double expected = d.nominal * perBase / d.RegDes.BASE_CONVERSION;

            double before = -1, after = -1, capitalised = -1;
            Outcome o;
            Rutinas_Informes::Saldo_Insoluto(u"S"_s, d.RegDes, d.bond.issue, c.date, d.bond.issue, d.nominal,
                                             d.table, c.withCoupon, before, after, o.title, o.message, o.ok);
            ASSERT_TRUE(o.ok) << o.message.toStdString();
            EXPECT_DOUBLE_EQ(before, expected);
            EXPECT_DOUBLE_EQ(after, expected) << "no exception: nothing readjusted";

            // Neither bond capitalises interest: the other two readings agree.
            Rutinas_Informes::Saldo_Insoluto_Sin_Capitalizacion(QString(), d.RegDes, d.bond.issue, c.date,
                                                                d.nominal, d.table, c.withCoupon, before,
                                                                after, o.title, o.message, o.ok);
            ASSERT_TRUE(o.ok) << o.message.toStdString();
            EXPECT_DOUBLE_EQ(before, expected);
            EXPECT_DOUBLE_EQ(after, expected);
            Rutinas_Informes::Saldo_Insoluto_Segun_Compra(
                u"S"_s, d.RegDes, d.bond.issue, c.date, d.bond.issue, d.nominal, d.table, c.withCoupon,
                before, after, capitalised, o.title, o.message, o.ok);
            ASSERT_TRUE(o.ok) << o.message.toStdString();
            EXPECT_DOUBLE_EQ(before, expected);
            EXPECT_DOUBLE_EQ(after, expected);
            EXPECT_EQ(capitalised, 0);
        }
    }
}

// The exception readjusts the balance by the UF's variation from its start to its end, the end
// never after the balance date.
TEST_F(BalanceAndAccrual, ExceptionReadjustsTheBalanceUpToTheBalanceDate) {
    addUfException();
    DemoBond d = demoBond(env.db(), Demo::Uf);
    const struct {
        TDateTime date;
        double ufAtEnd;
    } cases[] = {
        {dmy(26, 6, 2024), 37556.86},  // before the exception's end: up to the balance date
        {dmy(28, 6, 2024), kUfJune28},
        {dmy(1, 7, 2024), kUfJune28},
        {dmy(5, 7, 2024), kUfJune28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(core::DateToStr(c.date).toStdString());
        double before = 0, after = 0;
        Outcome o;
        Rutinas_Informes::Saldo_Insoluto(u"S"_s, d.RegDes, d.bond.issue, c.date, d.bond.issue, d.nominal,
                                         d.table, false, before, after, o.title, o.message, o.ok);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_DOUBLE_EQ(before, 10000);
        EXPECT_NEAR(after, 10000 * c.ufAtEnd / kUfJune24, 1e-9);

        double factor = 0, readjustment = 0, readjusted = 0;
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = c.date;
        Rutinas_Informes::Reajuste_No_Indexado(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, c.date, fechas, 9,
                                               50, factor, readjustment, readjusted, o.title, o.message,
                                               o.ok);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(factor, c.ufAtEnd / kUfJune24, 1e-12);
        EXPECT_NEAR(readjustment, 50 * c.ufAtEnd / kUfJune24 - 50, 1e-9);
        EXPECT_EQ(fechas.Fecha_Desde, dmy(24, 6, 2024));
    }
}

// A table written here: four half-yearly coupons of a 100 base, balances 75, 50, 25 and 0.
struct WrittenTable {
    TReg_descriptor RegDes;
    TArray_Mem_Desarr table;
    WrittenTable() {
        RegDes.NRO_CUPONES = 4;
        RegDes.BASE_ORIGINAL = 100;
        RegDes.BASE_CONVERSION = 100;
        RegDes.TIPO_NOMINALES = u"F"_s;
        table = test::couponDates(dmy(1, 1, 2020), 4, 6);
        for (int k = 1; k <= 4; ++k) {
            table[static_cast<std::size_t>(k)].Saldo_Insoluto_Original = 100 - 25 * k;
        }
        table[1].Interes = 2;
    }
};

TEST_F(BalanceAndAccrual, BalanceEdges) {
    const TDateTime issue = dmy(1, 1, 2020);
    const TDateTime beforeFirst = dmy(1, 3, 2020);
    Outcome o;
    double before = 0, after = 0;
    {
        SCOPED_TRACE(
            "an instrument's nominal without descriptor is discounted by the single coupon's interest");
        WrittenTable w;
        Rutinas_Informes::Saldo_Insoluto(u"U"_s, w.RegDes, issue, beforeFirst, issue, 1020, w.table, false,
                                         before, after, o.title, o.message, o.ok);
        ASSERT_TRUE(o.ok);
        EXPECT_DOUBLE_EQ(before, 1000);
    }
    {
        SCOPED_TRACE("coupons sold with the security are skipped");
        WrittenTable w;
        w.table[1].Cupon_Cortado = true;
        w.table[2].Cupon_Cortado = true;
        Rutinas_Informes::Saldo_Insoluto(u"S"_s, w.RegDes, issue, beforeFirst, issue, 1000, w.table, false,
                                         before, after, o.title, o.message, o.ok);
        ASSERT_TRUE(o.ok);
        EXPECT_DOUBLE_EQ(before, 500);
    }
    {
        SCOPED_TRACE("a zero conversion base fails before any readjustment");
        WrittenTable w;
        w.RegDes.BASE_CONVERSION = 0;
        before = after = 7;
        Rutinas_Informes::Saldo_Insoluto(u"S"_s, w.RegDes, issue, dmy(1, 9, 2020), issue, 1000, w.table,
                                         false, before, after, o.title, o.message, o.ok);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, u"Valuación"_s);
        EXPECT_EQ(o.message, u"Base Conversión de Instrumento no puede ser igual a cero"_s);
        EXPECT_EQ(before, 0);
        EXPECT_EQ(after, 0);
    }
    {
        SCOPED_TRACE("a date after the last maturity has no current coupon");
        WrittenTable w;
        Rutinas_Informes::Saldo_Insoluto(u"S"_s, w.RegDes, issue, dmy(1, 1, 2030), issue, 1000, w.table,
                                         false, before, after, o.title, o.message, o.ok);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, u"Cupon vigente en Tabla de Desarrollo"_s);
    }
}

// ---- Readjustment of a value ------------------------------------------------------------------------

TEST_F(BalanceAndAccrual, ReadjustmentOfAValueKeepsTheSignOfTheAmount) {
    DemoBond uf = demoBond(env.db(), Demo::Uf);
    const TDateTime from = dmy(24, 6, 2024);
    const TDateTime to = dmy(28, 6, 2024);
    const double usdFrom = demo_bonds::pesosPerUnit(env.db(), u"USD"_s, from);
    const double usdTo = demo_bonds::pesosPerUnit(env.db(), u"USD"_s, to);
    const struct {
        const char* what;
        QString unit, conversion;
        double readjusted, indexed, exchangeDifference;  // for 100
    } cases[] = {
        {"UF into pesos: indexed", u"UF"_s, u"CLP"_s, 100 * kUfJune28, 100 * (kUfJune28 - kUfJune24), 0},
        {"UF in UF: nothing", u"UF"_s, u"UF"_s, 100, 0, 0},
        {"dollars into pesos: exchange difference", u"USD"_s, u"CLP"_s, 100 * usdTo, 0,
         100 * (usdTo - usdFrom)},
    };
    for (const auto& c : cases) {
        for (const double sign : {1.0, -1.0}) {
            SCOPED_TRACE(std::string(c.what) + (sign < 0 ? ", negative" : ""));
            QString index;
            double indexed = 9, noIndexedUM = 9, noIndexed = 9, readjusted = 9, difference = 9;
            Outcome o;
            Rutinas_Informes::Reajuste_Valor(u"BCU"_s, c.unit, c.conversion, from, to, sign * 100,
                                             uf.bond.issue, uf.bond.issue, uf.RegDes, false, uf.table, index,
                                             indexed, noIndexedUM, noIndexed, readjusted, difference, o.title,
                                             o.message, o.ok);
            ASSERT_TRUE(o.ok) << o.message.toStdString();
            EXPECT_NEAR(readjusted, sign * c.readjusted, 1e-6);
            EXPECT_NEAR(indexed, sign * c.indexed, 1e-6);
            EXPECT_NEAR(difference, sign * c.exchangeDifference, 1e-6);
            EXPECT_EQ(noIndexed, 0);
            EXPECT_EQ(noIndexedUM, 0);
        }
    }
    QString index;
    double v[5];
    Outcome o;
    Rutinas_Informes::Reajuste_Valor(u"NOEXISTE"_s, u"UF"_s, u"CLP"_s, from, to, 100, uf.bond.issue,
                                     uf.bond.issue, uf.RegDes, false, uf.table, index, v[0], v[1], v[2], v[3],
                                     v[4], o.title, o.message, o.ok);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, u"Error en definición de instrumento (NOEXISTE)"_s);
}

// ---- Accrued interest -----------------------------------------------------------------------------

struct Accrual {
    Outcome o;
    double um = 0, mc = 0, umReadjusted = 0, previousClose = 0, currentClose = 0, period = 0;
};

// dFecha_Vig given: the variant that reads the definitions valid at that date.
Accrual accrue(const DemoBond& d, const QString& instrument, TDateTime from, TDateTime to,
               std::optional<TDateTime> dFecha_Vig = std::nullopt) {
    Accrual a;
    TReg_descriptor RegDes;
    TArray_Mem_Desarr table;
    const Bond& b = d.bond;
    if (dFecha_Vig) {
        Rutinas_Informes::Intereses_Acumulados_Vig(
            u"S"_s, b.emisor, instrument, b.serie, *dFecha_Vig, b.ticker, b.issueRate, b.effectiveRate,
            b.unit, u"F"_s, b.issue, b.coupons.back().paid, b.issue, b.issue, b.issue, u"CLP"_s, 0, d.nominal,
            from, to, u"NO"_s, RegDes, table, a.um, a.mc, a.umReadjusted, a.previousClose, a.currentClose,
            a.period, a.o.title, a.o.message, a.o.ok);
    } else {
        Rutinas_Informes::Intereses_Acumulados(
            u"S"_s, b.emisor, instrument, b.serie, b.ticker, b.issueRate, b.effectiveRate, b.unit, u"F"_s,
            b.issue, b.coupons.back().paid, b.issue, b.issue, b.issue, u"CLP"_s, 0, d.nominal, from, to,
            u"NO"_s, u"NO"_s, RegDes, table, a.um, a.mc, a.umReadjusted, a.previousClose, a.currentClose,
            a.period, a.o.title, a.o.message, a.o.ok);
    }
    return a;
}

struct AccrualCase {
    const char* what;
    Demo bond;
    TDateTime from, to;
    int lastCoupon;  // the last maturity on or before the to date
};

const AccrualCase kAccrualCases[] = {
    {"amortising before coupon 5", Demo::Amortising, dmy(1, 2, 2024), dmy(29, 2, 2024), 4},
    {"amortising up to coupon 5", Demo::Amortising, dmy(15, 2, 2024), dmy(1, 3, 2024), 4},
    {"amortising after coupon 5", Demo::Amortising, dmy(1, 3, 2024), dmy(15, 3, 2024), 5},
    {"UF before coupon 9", Demo::Uf, dmy(3, 6, 2024), dmy(28, 6, 2024), 8},
    {"UF up to coupon 9", Demo::Uf, dmy(28, 6, 2024), dmy(1, 7, 2024), 8},
    {"UF after coupon 9", Demo::Uf, dmy(1, 7, 2024), dmy(5, 7, 2024), 9},
};

// Accrued interest is the growth of the par value (flows discounted at the effective rate, rounded
// as the unit) from the from date without the coupon to the to date with it; each close's accrual
// since the last maturity is readjusted by the unit's change in pesos over the same span.
TEST_F(BalanceAndAccrual, AccruedInterestIsTheGrowthOfTheParValue) {
    for (const Demo which : {Demo::Amortising, Demo::Uf}) {
        const DemoBond d = demoBond(env.db(), which);
        const auto par = [&](TDateTime date, bool withCoupon) {
            const double perBase =
                demo_bonds::discountedFlows(d.bond, d.bond.parRate, d.bond.effectiveRate, date, withCoupon);
            return demo_bonds::roundAsCurrency(env.db(), d.bond.unit, date,
                                               d.nominal * perBase / d.bond.baseConversion);
        };
        const auto pesos = [&](TDateTime date) {
            return demo_bonds::pesosPerUnit(env.db(), d.bond.unit, date);
        };
        for (const AccrualCase& c : kAccrualCases) {
            if (c.bond != which) {
                continue;
            }
            SCOPED_TRACE(c.what);
            const TDateTime m = d.bond.coupons[static_cast<std::size_t>(c.lastCoupon - 1)].paid;
            const double p1 = par(c.from, false);
            const double p2 = par(c.to, true);
            const double residual = par(m, false);

            const Accrual a = accrue(d, d.bond.instrumento, c.from, c.to);
            ASSERT_TRUE(a.o.ok) << a.o.title.toStdString() << ": " << a.o.message.toStdString();
            EXPECT_NEAR(a.um, p2 - p1, 1e-6);
            EXPECT_NEAR(a.umReadjusted, p2 - p1, 1e-6);
            EXPECT_NEAR(a.mc, (p2 - p1) * pesos(c.to), 1e-6);
            EXPECT_NEAR(a.currentClose, (p2 - residual) * (pesos(c.to) - pesos(m)), 1e-6);
            EXPECT_NEAR(a.previousClose, (p1 - residual) * (pesos(c.from) - pesos(m)), 1e-6);
            EXPECT_EQ(a.period, 0);
            EXPECT_GT(a.um, 0);

            const Accrual dated = accrue(d, d.bond.instrumento, c.from, c.to, c.to);
            ASSERT_TRUE(dated.o.ok) << dated.o.message.toStdString();
            EXPECT_NEAR(dated.um, p2 - p1, 1e-6) << "definitions valid at the to date";
        }
    }
}

// Under the exchange-variation exception each close's accrual is readjusted by the exception's
// factor at that close: at 28 June the UF's variation since 24 June, at 3 June none yet (its end
// comes before its start). The period's readjustment is added to the interest.
TEST_F(BalanceAndAccrual, ExceptionReadjustsTheAccruedInterest) {
    addUfException();
    const DemoBond d = demoBond(env.db(), Demo::Uf);
    const TDateTime from = dmy(3, 6, 2024);
    const TDateTime to = dmy(28, 6, 2024);
    const auto par = [&](TDateTime date, bool withCoupon) {
        const double perBase =
            demo_bonds::discountedFlows(d.bond, d.bond.parRate, d.bond.effectiveRate, date, withCoupon);
        return demo_bonds::roundAsCurrency(env.db(), u"UF"_s, date,
                                           d.nominal * perBase / d.bond.baseConversion);
    };
    const double p1 = par(from, false);
    const double p2 = par(to, true);
    const double residual = par(d.bond.coupons[7].paid, false);
    const double current = (p2 - residual) * (kUfJune28 / kUfJune24 - 1);

    const Accrual a = accrue(d, d.bond.instrumento, from, to);
    ASSERT_TRUE(a.o.ok) << a.o.title.toStdString() << ": " << a.o.message.toStdString();
    EXPECT_NEAR(a.um, p2 - p1, 1e-6);
    EXPECT_NEAR(a.currentClose, current, 1e-6);
    EXPECT_NEAR(a.previousClose, 0, 1e-9);
    EXPECT_NEAR(a.period, current, 1e-6);
    EXPECT_NEAR(a.umReadjusted, p2 - p1 + current, 1e-6);
    // An index unit converts the interest itself; its readjustment is in the UF's own value.
    EXPECT_NEAR(a.mc, (p2 - p1) * kUfJune28, 1e-6);
}

TEST_F(BalanceAndAccrual, AccruedInterestEdges) {
    const DemoBond d = demoBond(env.db(), Demo::Uf);
    {
        SCOPED_TRACE("a maturity inside the period");
        const Accrual a = accrue(d, d.bond.instrumento, dmy(28, 6, 2024), dmy(5, 7, 2024));
        EXPECT_FALSE(a.o.ok);
        EXPECT_EQ(a.o.title, u"Interes_acumulados"_s);
        EXPECT_EQ(a.o.message, u"Existe vencimiento en el periodo: "_s + core::DateToStr(dmy(28, 6, 2024)) +
                                   u" - "_s + core::DateToStr(dmy(1, 7, 2024)));
    }
    for (const auto& [what, instrument, from, to] :
         {std::tuple{"equal dates", u"BCU"_s, dmy(28, 6, 2024), dmy(28, 6, 2024)},
          std::tuple{"an equity", u"ACC"_s, dmy(3, 6, 2024), dmy(28, 6, 2024)}}) {
        SCOPED_TRACE(what);
        const Accrual a = accrue(d, instrument, from, to);
        EXPECT_TRUE(a.o.ok) << a.o.message.toStdString();
        EXPECT_EQ(a.um, 0);
        EXPECT_EQ(a.mc, 0);
        EXPECT_EQ(a.umReadjusted, 0);
    }
    const Accrual unknown = accrue(d, u"NOEXISTE"_s, dmy(3, 6, 2024), dmy(28, 6, 2024));
    EXPECT_FALSE(unknown.o.ok);
    EXPECT_EQ(unknown.o.message, u"Error en definición de instrumento (NOEXISTE)"_s);
}

// ---- Clean values ---------------------------------------------------------------------------------

void cleanValue(DemoBond& d, const QString& basis, double balance, TDateTime from, TDateTime to, double dirty,
                double& value, double& beforeIndexation, Outcome& o) {
    Rutinas_Informes::Limpia_Valores(u"CORDILLERA"_s, QString(), u"CRF"_s, d.bond.issue, u"S"_s,
                                     d.bond.emisor, d.bond.instrumento, d.bond.serie, d.bond.ticker,
                                     d.bond.issueRate, d.bond.effectiveRate, d.bond.unit, u"F"_s,
                                     d.bond.issue, d.bond.coupons.back().paid, d.bond.issue, d.bond.issue,
                                     u"CLP"_s, 0, basis, balance, d.nominal, u"NO"_s, d.RegDes, d.table, from,
                                     to, dirty, value, beforeIndexation, o.title, o.message, o.ok);
}

TEST_F(BalanceAndAccrual, CleanValueTakesOffTheAccruedInterest) {
    DemoBond d = demoBond(env.db(), Demo::Amortising);
    const TDateTime from = dmy(1, 2, 2024);
    const TDateTime to = dmy(29, 2, 2024);
    const Accrual interest = accrue(d, d.bond.instrumento, from, to);
    ASSERT_TRUE(interest.o.ok) << interest.o.message.toStdString();
    const double dirty = 250000000;
    const auto clean = [&](const QString& basis, double& value, double& beforeIndexation) {
        Outcome o;
        cleanValue(d, basis, 240000000, from, to, dirty, value, beforeIndexation, o);
        return o;
    };
    for (const QString& basis : {u"Reajustes_Sobre_Capital_Residual"_s, u"Otro"_s}) {
        SCOPED_TRACE(basis.toStdString());
        double value = 0, beforeIndexation = 0;
        const Outcome o = clean(basis, value, beforeIndexation);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(value, dirty - interest.um, 1e-6);
        EXPECT_NEAR(beforeIndexation, dirty - interest.um, 1e-6);
    }
    // A company that keeps its securities clean has nothing to take off.
    env.exec(u"INSERT INTO YQ_FIN_TIP_VALORES VALUES ('CORDILLERA', 'CRF', '2020-01-01', NULL, 'CLEAN')"_s);
    double value = 0, beforeIndexation = 0;
    const Outcome o = clean(u"Otro"_s, value, beforeIndexation);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(value, dirty);
    EXPECT_EQ(beforeIndexation, dirty);
}

// With the exception, the readjustment of the interest goes too, then the indexation of the
// exception: on the residual capital, or by dividing by its factor.
TEST_F(BalanceAndAccrual, CleanValueUnderTheExceptionRemovesItsIndexation) {
    addUfException();
    DemoBond d = demoBond(env.db(), Demo::Uf);
    const TDateTime from = dmy(3, 6, 2024);
    const TDateTime to = dmy(28, 6, 2024);
    const Accrual interest = accrue(d, d.bond.instrumento, from, to);
    ASSERT_TRUE(interest.o.ok) << interest.o.message.toStdString();
    const double f = kUfJune28 / kUfJune24;
    const double dirty = 10500;
    const double balance = 10000 * f;
    const double withoutInterest = dirty - interest.um * (f - 1) - interest.um;
    const struct {
        QString basis;
        double clean;
    } cases[] = {
        {u"Reajustes_Sobre_Capital_Residual"_s, withoutInterest - (balance - balance / f)},
        {u"Otro"_s, withoutInterest / f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.basis.toStdString());
        double value = 0, beforeIndexation = 0;
        Outcome o;
        cleanValue(d, c.basis, balance, from, to, dirty, value, beforeIndexation, o);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_NEAR(value, c.clean, 1e-6);
        EXPECT_NEAR(beforeIndexation, withoutInterest, 1e-6);
    }
}

}  // namespace
