#pragma once
// The demo bonds computed independently of the engine, from the demo's own rows: the series
// descriptor, its development table, the rate definitions of its par and present-value codes, the
// holiday calendar, the exchange values and the currencies' rounding rules. Tests compare the
// engine with these; nothing here asks the engine for an intermediate value.

#include <gtest/gtest.h>

#include <QDate>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "records/ValuationRecords.h"

namespace demo_bonds {

using namespace Qt::Literals::StringLiterals;

struct RateDefinition {
    int dayBase = 0;
    QString interestType;  // "C" compound, anything else simple
    QString dayCount;
    double percentBase = 100;
};

inline RateDefinition readRateDefinition(core::Database& db, const QString& code) {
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
inline double discountFactor(const RateDefinition& def, double rate, double days) {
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
inline Bond readBond(core::Database& db, const QString& emisor, const QString& instrumento,
                     const QString& serie, TDateTime ruleDate) {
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
    rule.bindDate(u":day"_s, ruleDate);
    rule.bindDate(u":day2"_s, ruleDate);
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
// coupon paid on the date itself counts as paid, except the last one, unless withCoupon.
inline double discountedFlows(const Bond& b, const RateDefinition& def, double rate, TDateTime date,
                              bool withCoupon = false) {
    const size_t n = b.coupons.size();
    size_t first = 0;
    while (first < n && b.coupons[first].paid < date) {
        ++first;
    }
    if (!withCoupon && first + 1 < n && b.coupons[first].paid == date) {
        ++first;
    }
    double sum = 0;
    for (size_t k = first; k < n; ++k) {
        sum += b.coupons[k].flow / discountFactor(def, rate, b.coupons[k].paid - date);
    }
    return sum;
}

inline double roundHalfAwayFromZero(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The currency's rounding rule in force at the date: "R" rounds half away from zero, any other
// kind truncates.
inline double roundAsCurrency(core::Database& db, const QString& currency, TDateTime date, double value) {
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
inline double pesosPerUnit(core::Database& db, const QString& unit, TDateTime date) {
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

// What a batch process fills for a position in the bond valued at the date into pesos (kind
// "AMBOS", fixed nominals); the caller adds the position's own fields.
inline TRegistro_Valoriza_In seriesInput(const Bond& b, TDateTime date) {
    TRegistro_Valoriza_In in;
    in.Tipo_Instrumento = u"S"_s;
    in.sEmisor = b.emisor;
    in.sInstrumento = b.instrumento;
    in.sSerie = b.serie;
    in.dFecha_Vig = date;
    in.Nemotecnico = b.ticker;
    in.Nemotecnico_Original = b.ticker;
    in.dTasaEmision = b.issueRate;
    in.sUnidadMonetaria = b.unit;
    in.sTipoNominales = u"F"_s;
    in.dFechaEmision = b.issue;
    in.dFechaVencimiento = b.coupons.back().paid;
    in.dFechaCalculo = date;
    in.dFechaCalculoOriginal = date;
    in.sMoneda_Conversion = u"CLP"_s;
    in.Con_Cupon = false;
    in.Valoriza_Par_Pte = u"AMBOS"_s;
    in.Proceso_Valuacion = u"PRESENTE"_s;
    in.Emision_Implicita = u"N"_s;
    in.Transaccion = u"CRF"_s;
    return in;
}

}  // namespace demo_bonds
