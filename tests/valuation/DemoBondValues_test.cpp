// The demo bonds valued at a date through the single valuation entry, each value checked against
// the bond's remaining cash flows discounted in this file from the demo's own rows: the series
// descriptor, its development table, the rate definition of its par and present-value codes, the
// holiday calendar, the exchange value of the day and the currencies' rounding rules. Nothing here
// asks the engine's routines for an intermediate value.
//
// The demo formulas of the three series are PARFIJA / PTEFIJA, both on the future flows
// ("FLUFUT"): the par value is the flows discounted at the series' effective rate and the present
// value the flows discounted at the given rate, each flow over the days from the valuation date to
// its payment, at the rate definition "TIR" (365 days, compound, exact days). PTEFIJA rounds the
// unit values before converting them ("Aplica_Redondeo_UM").

#include <gtest/gtest.h>

#include <QDate>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "records/ValuationRecords.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;

// Friday 28 June 2024: a business day in Chile with exchange values and market rates in the demo.
const TDateTime kValuationDate = dmy(28, 6, 2024);
const QString kConversionCurrency = u"CLP"_s;

// The demo session that run.sh starts: company, geographic division and its country.
void startDemoSession(bool batch) {
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    menu.sEmpresa_Usuario = u"CORDILLERA"_s;
    menu.sCodigo_Div_Geo_Usuario = u"13114"_s;
    menu.sPais_Usuario = u"CL"_s;
    menu.smoneda_nacional_gen = u"CLP"_s;
    DM_Global_Var().Fecha_Nula = core::DateToStr(0);
    if (batch) {
        DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
        DM_FuncionesMemory().Carga_Valores_Memoria_Libros_Contables(
            kValuationDate, kValuationDate, kValuationDate, true, false, false, QString(), QString());
    }
}

// ---- The independent computation ---------------------------------------------------------------

struct RateDefinition {
    int dayBase = 0;
    QString interestType;  // "C" compound, anything else simple
    QString dayCount;
    double percentBase = 100;
};

RateDefinition readRateDefinition(core::Database& db, const QString& code) {
    core::Query q(db);
    q.prepare(
        u"SELECT b.DIAS_BASE_TASA, b.TIPO_INTERES_TASA, b.TIPO_CALCULO_DIAS, c.Base_Porcentual"
        " FROM YQ_FIN_TASA_BASE b LEFT JOIN YQ_FIN_TASA_CONVER c ON c.Cod_Tasa_Base = b.cod_tasa_base"
        " WHERE b.cod_tasa_base = :code"_s);
    q.bind(u":code"_s, code);
    q.exec();
    RateDefinition def;
    EXPECT_TRUE(q.next()) << "no rate definition " << code.toStdString();
    def.dayBase = q.asInt(0);
    def.interestType = q.asString(1).trimmed();
    def.dayCount = q.asString(2).trimmed();
    if (q.asDouble(3) != 0) {
        def.percentBase = q.asDouble(3);
    }
    return def;
}

// The factor a flow is divided by: (1 + r)^(days / base) for compound interest, 1 + r x days /
// base for simple. Exact days only: the demo's rate definitions use no other count.
double discountFactor(const RateDefinition& def, double rate, double days) {
    EXPECT_EQ(def.dayCount, u"EXACTOS"_s);
    const double r = rate / def.percentBase;
    return def.interestType == u"C"_s ? std::pow(1 + r, days / def.dayBase) : 1 + r * days / def.dayBase;
}

// Weekends and the holidays of one division (year 0: every year).
class Calendar {
  public:
    Calendar(core::Database& db, const QString& division) {
        core::Query q(db);
        q.prepare(
            u"SELECT Ano_Feriado, Mes_Feriado, Dia_Feriado FROM YQ_SYS_FERIADOS WHERE Codigo_Division = :d"_s);
        q.bind(u":d"_s, division);
        q.exec();
        while (q.next()) {
            holidays_.insert(key(q.asInt(0), q.asInt(1), q.asInt(2)));
        }
    }
    bool isBusinessDay(const QDate& d) const {
        return d.dayOfWeek() < 6 && !holidays_.contains(key(d.year(), d.month(), d.day())) &&
               !holidays_.contains(key(0, d.month(), d.day()));
    }

  private:
    static int key(int year, int month, int day) { return (year * 100 + month) * 100 + day; }
    QSet<int> holidays_;
};

struct Coupon {
    TDateTime paid = 0;
    double flow = 0;  // interest plus amortisation, per base
};

struct Bond {
    QString emisor, instrumento, serie, ticker, unit;
    TDateTime issue = 0;
    double issueRate = 0;
    double effectiveRate = 0;
    double baseConversion = 0;
    RateDefinition parRate, presentRate;
    std::vector<Coupon> coupons;
};

// The series' payment dates: every PERIODO_PAGO months from the issue on DIA_VENCIMIENTO ("SD"),
// moved to the next business day of the country when the series has an effective-payment rule
// (the demo's Central Bank bonds do).
Bond readBond(core::Database& db, const QString& emisor, const QString& instrumento, const QString& serie) {
    Bond b;
    b.emisor = emisor;
    b.instrumento = instrumento;
    b.serie = serie;
    core::Query d(db);
    d.prepare(
        u"SELECT Serie_Bolsa, Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE,"
        " Unidad_Mon, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Base_Conversion"
        " FROM YQ_FIN_DESCRIPTOR WHERE Codigo_Emisor = :e AND Codigo_Instrumento = :i AND Serie = :s"
        " ORDER BY Fecha_Vig DESC"_s);
    d.bindAll({{u":e"_s, emisor}, {u":i"_s, instrumento}, {u":s"_s, serie}});
    d.exec();
    EXPECT_TRUE(d.next()) << "no descriptor " << serie.toStdString();
    b.ticker = d.asString(u"Serie_Bolsa"_s);
    b.issue = d.asDate(u"Fecha_Emision"_s);
    b.issueRate = d.asDouble(u"Tasa_Emision"_s);
    b.effectiveRate = d.asDouble(u"Tasa_Efectiva"_s);
    b.unit = d.asString(u"Unidad_Mon"_s);
    b.baseConversion = d.asDouble(u"Base_Conversion"_s);
    b.parRate = readRateDefinition(db, d.asString(u"Tasa_Valor_PAR"_s));
    b.presentRate = readRateDefinition(db, d.asString(u"Tasa_Valor_PTE"_s));
    const int count = d.asInt(u"Nro_Cupones"_s);
    const int months = d.asInt(u"Periodo_Pago"_s);
    const int payDay = d.asInt(u"Dia_Vencimiento"_s);
    EXPECT_EQ(d.asString(u"Tipo_Vencimiento"_s), u"SD"_s);

    core::Query rule(db);
    rule.prepare(
        u"SELECT Cantidad, Habiles, Antes_Despues FROM YQ_FIN_DIAS_EFEC_PAGO WHERE Codigo_Pais = 'CL'"
        " AND (Codigo_Emisor IS NULL OR Codigo_Emisor = :e) AND (Codigo_Instrumento IS NULL OR"
        " Codigo_Instrumento = :i) AND (Serie IS NULL OR Serie = :s) AND (Nemotecnico IS NULL OR"
        " Nemotecnico = :n) AND Fecha_Desde <= :day AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :day2)"_s);
    rule.bindAll({{u":e"_s, emisor}, {u":i"_s, instrumento}, {u":s"_s, serie}, {u":n"_s, b.ticker}});
    rule.bindDate(u":day"_s, kValuationDate);
    rule.bindDate(u":day2"_s, kValuationDate);
    rule.exec();
    const bool movesToBusinessDay = rule.next();
    bool backwards = false;
    if (movesToBusinessDay) {
        // The only rule shape this computation knows: the payment day itself, on a business day.
        EXPECT_EQ(rule.asDouble(0), 0);
        EXPECT_EQ(rule.asString(1), u"S"_s);
        backwards = rule.asString(2) == u"A"_s;
    }
    const Calendar chile(db, u"CL"_s);

    core::Query c(db);
    c.prepare(
        u"SELECT Interes_Cupon, Amortiz_Cupon FROM YQ_FIN_DESARR WHERE Codigo_Emisor = :e AND"
        " Codigo_Instrumento = :i AND Serie = :s ORDER BY Numero_de_Cupon"_s);
    c.bindAll({{u":e"_s, emisor}, {u":i"_s, instrumento}, {u":s"_s, serie}});
    c.exec();
    const QDate issue = core::ToQDate(b.issue);
    for (int k = 1; c.next(); ++k) {
        QDate due = issue.addMonths(months * k);
        due.setDate(due.year(), due.month(), std::min(payDay, due.daysInMonth()));
        while (movesToBusinessDay && !chile.isBusinessDay(due)) {
            due = due.addDays(backwards ? -1 : 1);
        }
        b.coupons.push_back({core::FromQDate(due), c.asDouble(0) + c.asDouble(1)});
    }
    EXPECT_EQ(static_cast<int>(b.coupons.size()), count) << serie.toStdString();
    return b;
}

// Sum of the flows still to come, each discounted over the days from the date to its payment. A
// coupon paid on the date itself counts as paid, except the last one.
double discountedFlows(const Bond& b, const RateDefinition& def, double rate, TDateTime date) {
    const size_t n = b.coupons.size();
    size_t first = 0;
    while (first < n && b.coupons[first].paid < date) {
        ++first;
    }
    if (first + 1 < n && b.coupons[first].paid == date) {
        ++first;
    }
    double sum = 0;
    for (size_t k = first; k < n; ++k) {
        sum += b.coupons[k].flow / discountFactor(def, rate, b.coupons[k].paid - date);
    }
    return sum;
}

double roundHalfAwayFromZero(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The currency's rounding rule in force at the date: "R" rounds half away from zero, any other
// kind truncates.
double roundAsCurrency(core::Database& db, const QString& currency, TDateTime date, double value) {
    core::Query q(db);
    q.prepare(
        u"SELECT Tipo_Ajuste_Mon, Decimal_Ajuste FROM YQ_SYS_MON_REDON WHERE Cod_Moneda = :c AND"
        " Fecha_Desde_Ajuste <= :d ORDER BY Fecha_Desde_Ajuste DESC"_s);
    q.bind(u":c"_s, currency);
    q.bindDate(u":d"_s, date);
    q.exec();
    EXPECT_TRUE(q.next()) << "no rounding rule for " << currency.toStdString();
    const int decimals = q.asInt(1);
    if (q.asString(0) == u"R"_s) {
        return roundHalfAwayFromZero(value, decimals);
    }
    const double scale = std::pow(10.0, decimals);
    return std::trunc(value * scale) / scale;
}

// Pesos per unit on the date, parity "BC" (an index's own value is stored in pesos as well).
double pesosPerUnit(core::Database& db, const QString& unit, TDateTime date) {
    if (unit == u"CLP"_s) {
        return 1;
    }
    core::Query q(db);
    q.prepare(
        u"SELECT Valor_Moneda FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = :u AND Tipo_De_Paridad = 'BC'"
        " AND Moneda_Paridad = 'CLP' AND Fecha_Paridad = :d"_s);
    q.bind(u":u"_s, unit);
    q.bindDate(u":d"_s, date);
    q.exec();
    EXPECT_TRUE(q.next()) << "no exchange value of " << unit.toStdString();
    return q.asDouble(0);
}

struct Expected {
    double parBase = 0;  // per Base_Conversion of nominal, unrounded
    double parUM = 0;
    double presentUM = 0;
    double percentageOfPar = 0;
    double parMC = 0;
    double presentMC = 0;
    double fx = 0;
};

Expected expectedValues(core::Database& db, const Bond& b, double nominal, double rate, TDateTime date) {
    Expected e;
    e.parBase = discountedFlows(b, b.parRate, b.effectiveRate, date);
    const double presentBase = discountedFlows(b, b.presentRate, rate, date);
    const double parUM = nominal * e.parBase / b.baseConversion;
    const double presentUM = nominal * presentBase / b.baseConversion;
    // The percentage of par keeps 6 decimals of the quotient from 27/09/2021 on (4 before).
    const int decimals = date < dmy(27, 9, 2021) ? 4 : 6;
    e.percentageOfPar = roundHalfAwayFromZero(presentUM / parUM, decimals) * 100;
    e.parUM = roundAsCurrency(db, b.unit, date, parUM);
    e.presentUM = roundAsCurrency(db, b.unit, date, presentUM);
    e.fx = pesosPerUnit(db, b.unit, date);
    e.parMC = roundAsCurrency(db, kConversionCurrency, date, e.parUM * e.fx);
    e.presentMC = roundAsCurrency(db, kConversionCurrency, date, e.presentUM * e.fx);
    return e;
}

// ---- Positions and calls --------------------------------------------------------------------------

struct Position {
    QString empresa, folio, cartera;
    double item = 0;
    double nominal = 0;
    double purchaseRate = 0;
    TDateTime purchase = 0;
};

Position demoPurchase(core::Database& db, const QString& empresa, const QString& folio, int item) {
    core::Query q(db);
    q.prepare(
        u"SELECT d.Valor_Nominal, d.Tasa_Mercado, d.Cartera, o.Fecha_Operacion FROM YQ_TRA_OMD_DET_RF d"
        " JOIN YQ_TRA_OMD o ON o.Empresa = d.Empresa AND o.Transaccion = d.Transaccion AND"
        " o.Folio_Interno = d.Folio_Interno WHERE d.Empresa = :e AND d.Transaccion = 'CRF' AND"
        " d.Folio_Interno = :f AND d.Item_Omd = :i"_s);
    q.bindAll({{u":e"_s, empresa}, {u":f"_s, folio}, {u":i"_s, item}});
    q.exec();
    EXPECT_TRUE(q.next()) << "no demo purchase " << folio.toStdString();
    return {empresa,       folio,         q.asString(2), static_cast<double>(item),
            q.asDouble(0), q.asDouble(1), q.asDate(3)};
}

double demoMarketRate(core::Database& db, const QString& ticker, const QString& origin, TDateTime date) {
    core::Query q(db);
    q.prepare(
        u"SELECT Valor FROM YQ_FIN_TASA_MERCAD WHERE Codigo_Nemotecnico = :n AND Origen = :o AND Fecha = :d"_s);
    q.bind(u":n"_s, ticker);
    q.bind(u":o"_s, origin);
    q.bindDate(u":d"_s, date);
    q.exec();
    EXPECT_TRUE(q.next()) << "no market rate of " << ticker.toStdString();
    return q.asDouble(0);
}

// What a batch process fills for a fixed-income position of a series with descriptor.
TRegistro_Valoriza_In inputFor(const Bond& b, const Position& p) {
    TRegistro_Valoriza_In in;
    in.Tipo_Instrumento = u"S"_s;
    in.sEmisor = b.emisor;
    in.sInstrumento = b.instrumento;
    in.sSerie = b.serie;
    in.dFecha_Vig = kValuationDate;
    in.Nemotecnico = b.ticker;
    in.Nemotecnico_Original = b.ticker;
    in.dTasaEmision = b.issueRate;
    in.sUnidadMonetaria = b.unit;
    in.sTipoNominales = u"F"_s;
    in.dFechaEmision = b.issue;
    in.dFechaVencimiento = b.coupons.back().paid;
    in.dFechaCalculo = kValuationDate;
    in.dFechaCalculoOriginal = kValuationDate;
    in.dFechaCompra = p.purchase;
    in.dFechaPago = p.purchase;
    in.sMoneda_Conversion = kConversionCurrency;
    in.Con_Cupon = false;
    in.Valoriza_Par_Pte = u"AMBOS"_s;
    in.Nominales_Compra = p.nominal;
    in.Tasa_Compra = p.purchaseRate;
    in.Proceso_Valuacion = u"PRESENTE"_s;
    in.Cartera = p.cartera;
    in.Emision_Implicita = u"N"_s;
    in.Transaccion = u"CRF"_s;
    in.Empresa = p.empresa;
    in.Folio_Interno = p.folio;
    in.Item_OMD = p.item;
    return in;
}

using test::Outcome;

Outcome valueAt(TRegistro_Valoriza_In& in, TRegistro_Valoriza_Out& out, double nominal, double rate) {
    out.Nominales = nominal;
    out.TasaCalculo = rate;
    out.PorcentajePar = 0;
    Outcome o;
    Valoriza_General::Valoriza_Registro(in, out, o.title, o.message, o.ok);
    return o;
}

std::string describe(const Expected& e) {
    std::ostringstream s;
    s.precision(15);
    s << "expected: par per base " << e.parBase << ", par UM " << e.parUM << ", present UM " << e.presentUM
      << ", % of par " << e.percentageOfPar << ", fx " << e.fx << ", par MC " << e.parMC << ", present MC "
      << e.presentMC;
    return s.str();
}

// Rounded amounts must agree exactly: the tolerance only absorbs the last bits of a double.
void expectAmount(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

void expectValues(const TRegistro_Valoriza_Out& out, const Expected& e) {
    SCOPED_TRACE(describe(e));
    expectAmount(out.Valor_Par_Base, e.parBase, "Valor_Par_Base");
    expectAmount(out.Valor_Par_UM, e.parUM, "Valor_Par_UM");
    expectAmount(out.Valor_Par_UM_Sin_Reajuste, e.parUM, "Valor_Par_UM_Sin_Reajuste");
    expectAmount(out.ValorInvertidoUM, e.presentUM, "ValorInvertidoUM");
    expectAmount(out.PorcentajePar, e.percentageOfPar, "PorcentajePar");
    expectAmount(out.Valor_Par_MC, e.parMC, "Valor_Par_MC");
    expectAmount(out.ValorInvertidoMC, e.presentMC, "ValorInvertidoMC");
    EXPECT_EQ(out.fValor_Final_UM, 0);
}

// ---- The three demo bonds at the market rate and at the purchase rate ---------------------------

struct BondCase {
    const char* name;
    QString emisor, instrumento, serie;
    // A demo purchase of the series (empty folio: the stated position below) and the origin of the
    // demo's market rate of the day (empty: the stated rate).
    QString empresa, folio;
    int item;
    QString marketOrigin;
    Position stated;
    double statedMarketRate;
};

const BondCase kBonds[] = {
    // Fixed-rate bullet bond in dollars, 4.375 %: bought at 4.90 % on 4 October 2023, quoted 5.12 %.
    {"BulletUSD",
     u"CMPC"_s,
     u"BE"_s,
     u"U"_s,
     {},
     {},
     0,
     {},
     {u"CORDILLERA"_s, u"9001"_s, u"VIDA01"_s, 1, 250000, 4.90, dmy(4, 10, 2023)},
     5.12},
    // Peso bond repaying 5 % of its capital with every coupon, 4.50 %: bought at 5.75 %, quoted 6.05 %.
    {"AmortisingCLP",
     u"BESTADO"_s,
     u"BB"_s,
     u"D"_s,
     {},
     {},
     0,
     {},
     {u"CORDILLERA"_s, u"9002"_s, u"VIDA01"_s, 1, 300000000, 5.75, dmy(1, 3, 2024)},
     6.05},
    // Central Bank bond in UF, 3 %: the demo's purchase 1001/1 and the exchange's rate of the day.
    {"UfIndexed", u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, u"CORDILLERA"_s, u"1001"_s, 1, u"BOLSA"_s, {}, 0},
};

class DemoBondValues : public ::testing::TestWithParam<std::tuple<BondCase, bool>> {};

TEST_P(DemoBondValues, AgreeWithTheirDiscountedFlows) {
    const auto& [bondCase, batch] = GetParam();
    test::TestEnv env(test::TestEnv::WithDemoData);
    startDemoSession(batch);
    const Bond bond = readBond(env.db(), bondCase.emisor, bondCase.instrumento, bondCase.serie);
    const Position position = bondCase.folio.isEmpty()
                                  ? bondCase.stated
                                  : demoPurchase(env.db(), bondCase.empresa, bondCase.folio, bondCase.item);
    const double marketRate =
        bondCase.marketOrigin.isEmpty()
            ? bondCase.statedMarketRate
            : demoMarketRate(env.db(), bond.ticker, bondCase.marketOrigin, kValuationDate);

    TRegistro_Valoriza_In in = inputFor(bond, position);
    TRegistro_Valoriza_Out out;
    {
        SCOPED_TRACE("market rate");
        const Outcome o = valueAt(in, out, position.nominal, marketRate);
        ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
        expectValues(out, expectedValues(env.db(), bond, position.nominal, marketRate, kValuationDate));
        EXPECT_EQ(in.dFechaVencimiento, bond.coupons.back().paid) << "maturity of the last coupon";
        EXPECT_EQ(in.Descriptor_Cargado, u"SI"_s);
        EXPECT_EQ(in.Tabla_Desarr_Cargada, u"SI"_s);
    }
    {
        // The same position at its purchase rate, the output record kept as a batch process keeps it.
        SCOPED_TRACE("purchase rate");
        const Outcome o = valueAt(in, out, position.nominal, position.purchaseRate);
        ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
        expectValues(out,
                     expectedValues(env.db(), bond, position.nominal, position.purchaseRate, kValuationDate));
    }
    for (const core::UiMessage& m : env.ui().messages()) {
        ADD_FAILURE() << "message shown: " << m.title.toStdString() << " / " << m.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(DemoBonds, DemoBondValues,
                         ::testing::Combine(::testing::ValuesIn(kBonds), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<DemoBondValues::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Batch" : "_Database");
                         });

// ---- Reuse of the loaded descriptor and coupon table --------------------------------------------

// A second position of the series valued with the output record of the first loads nothing: the
// series' descriptor, development table and ticker leave the database between the two calls, so
// any reload would fail (the last call shows it does) or value another table.
TEST(DemoBondReuse, SecondPositionOfTheSeriesLoadsNothing) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    startDemoSession(false);
    const Bond bond = readBond(env.db(), u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s);
    const Position first = demoPurchase(env.db(), u"CORDILLERA"_s, u"1001"_s, 1);
    const Position second = demoPurchase(env.db(), u"CORDGEN"_s, u"2001"_s, 1);
    const double marketRate = demoMarketRate(env.db(), bond.ticker, u"BOLSA"_s, kValuationDate);
    ASSERT_NE(first.nominal, second.nominal);

    TRegistro_Valoriza_In in = inputFor(bond, first);
    TRegistro_Valoriza_Out out;
    Outcome o = valueAt(in, out, first.nominal, marketRate);
    ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
    ASSERT_EQ(in.Descriptor_Cargado, u"SI"_s);
    ASSERT_EQ(in.Tabla_Desarr_Cargada, u"SI"_s);

    env.exec(
        u"DELETE FROM YQ_FIN_DESCRIPTOR WHERE Codigo_Emisor = 'BCENTRAL' AND Serie = 'BCU0300130';"
        "DELETE FROM YQ_FIN_DESARR WHERE Codigo_Emisor = 'BCENTRAL' AND Serie = 'BCU0300130';"
        "DELETE FROM YQ_FIN_NEM_RFIJA WHERE Codigo_Nemotecnico = 'BCU0300130'"_s);

    TRegistro_Valoriza_In next = inputFor(bond, second);
    next.Descriptor_Cargado = in.Descriptor_Cargado;
    next.Tabla_Desarr_Cargada = in.Tabla_Desarr_Cargada;
    o = valueAt(next, out, second.nominal, second.purchaseRate);
    ASSERT_TRUE(o.ok) << "the second position reloaded: " << o.title.toStdString() << ": "
                      << o.message.toStdString();
    expectValues(out, expectedValues(env.db(), bond, second.nominal, second.purchaseRate, kValuationDate));

    TRegistro_Valoriza_In fresh = inputFor(bond, second);
    TRegistro_Valoriza_Out freshOut;
    o = valueAt(fresh, freshOut, second.nominal, second.purchaseRate);
    EXPECT_FALSE(o.ok) << "a load after the delete still found the series";
}

}  // namespace
