// The derivation of implicit issue dates and the cache of their rules.

#include "caches/ImplicitIssueCaches.h"

#include <cmath>

#include "caches/CacheQueries.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "records/ValuationRecords.h"

namespace implicit_issue {

namespace {

// The first and the day after the last day a date can name.
constexpr double kFirstDay = -693593;     // 01/01/0001
constexpr double kPastLastDay = 2958466;  // 01/01/10000

// A derived or fixed element is a 16-bit unsigned number: a negative sum wraps and is caught
// only when the date is encoded.
std::uint16_t element(long long value) {
    return static_cast<std::uint16_t>(value);
}

// A fixed element, or the one derived from the purchase date.
bool resolve(double fixed, const QString& reference, double offset, const TRegistro_Fechas& Reg_Fechas,
             std::uint16_t& value, QString& sModulo_Err, QString& sString_Err) {
    if (!caches::isNoNumber(fixed)) {
        value = element(core::RoundHalfEven(fixed));
        return true;
    }
    bool ok = false;
    Elemento_Fecha(reference, offset, Reg_Fechas, value, sModulo_Err, sString_Err, ok);
    return ok;
}

}  // namespace

bool decodable(TDateTime date) {
    return std::isfinite(date) && date >= kFirstDay && date < kPastLastDay;
}

void Elemento_Fecha(const QString& sReferencia, double fAntes_Despues, const TRegistro_Fechas& Reg_Fechas,
                    std::uint16_t& wElemento, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    sModulo_Err = QStringLiteral("Elemento Fecha");
    if (!decodable(Reg_Fechas.Fecha_Compra)) {
        sString_Err = QStringLiteral("Error en fecha de compra");
        Result = false;
        return;
    }
    int year = 0, month = 0, day = 0;
    core::DecodeDate(Reg_Fechas.Fecha_Compra, year, month, day);
    const long long offset = core::RoundHalfEven(fAntes_Despues);
    // No wrap into another month or year: an element out of its range fails when encoded.
    if (sReferencia == QLatin1String("DIA_COMPRA")) {
        const long long value = day + offset;
        wElemento = element(value == 0 ? 1 : value);
    } else if (sReferencia == QLatin1String("MES_COMPRA")) {
        const long long value = month + offset;
        wElemento = element(value == 0 ? 1 : value);
    } else if (sReferencia == QLatin1String("ANO_COMPRA")) {
        wElemento = element(year + offset);
    }
    Result = true;
}

Rule readRule(const core::Query& q, int firstColumn) {
    Rule rule;
    rule.Dia = caches::numberOrNone(q, firstColumn);
    rule.Mes = caches::numberOrNone(q, firstColumn + 1);
    rule.Ano = caches::numberOrNone(q, firstColumn + 2);
    rule.Dia_Refer = caches::trimmedText(q, firstColumn + 3);
    rule.Mes_Refer = caches::trimmedText(q, firstColumn + 4);
    rule.Ano_Refer = caches::trimmedText(q, firstColumn + 5);
    rule.Dia_Ant_Des = caches::number(q, firstColumn + 6);
    rule.Mes_Ant_Des = caches::number(q, firstColumn + 7);
    rule.Ano_Ant_Des = caches::number(q, firstColumn + 8);
    return rule;
}

void deriveIssueDate(const Rule& rule, const TRegistro_Fechas& Reg_Fechas, const QString& invalidPurchase,
                     TDateTime& dFecha_Emision_Implicita, QString& sModulo_Err, QString& sString_Err,
                     bool& Result) {
    Result = false;
    std::uint16_t day = 0, month = 0, year = 0;
    if (!resolve(rule.Dia, rule.Dia_Refer, rule.Dia_Ant_Des, Reg_Fechas, day, sModulo_Err, sString_Err) ||
        !resolve(rule.Mes, rule.Mes_Refer, rule.Mes_Ant_Des, Reg_Fechas, month, sModulo_Err, sString_Err) ||
        !resolve(rule.Ano, rule.Ano_Refer, rule.Ano_Ant_Des, Reg_Fechas, year, sModulo_Err, sString_Err)) {
        return;
    }
    // The issue never falls in a later month of the purchase year.
    if (rule.Ano_Refer == QLatin1String("ANO_COMPRA")) {
        if (!decodable(Reg_Fechas.Fecha_Compra)) {
            sString_Err = invalidPurchase;
            return;
        }
        if (month > core::MonthOf(Reg_Fechas.Fecha_Compra)) {
            year = element(year - 1LL);
        }
    }
    TDateTime date = core::kNullDate;
    if (!core::TryEncodeDate(year, month, day, date)) {
        sString_Err = QStringLiteral("Error en obtención fecha emisión implicita");
        return;
    }
    dFecha_Emision_Implicita = date;
    Result = true;
}

}  // namespace implicit_issue

using namespace caches;

void ImplicitIssueCaches::Carga_Emision_Implicita_Mem() {
    auto& t = implicitIssueRules_;
    if (t.state.loaded()) {
        return;
    }
    core::Query q = prepareQuery(
        QStringLiteral("SELECT Codigo_Nemotecnico, Dia, Mes, Ano, Dia_Refer, Mes_Refer, Ano_Refer,"
                       "       Dia_Ant_Des, Mes_Ant_Des, Ano_Ant_Des"
                       "  FROM YQ_FIN_NEM_EMI_DEF ORDER BY Codigo_Nemotecnico"));
    q.exec();
    ImplicitIssueTable fresh;
    while (q.next()) {
        fresh.Codigo_Nemotecnico.push_back(trimmedText(q, 0));
        fresh.Regla.push_back(implicit_issue::readRule(q, 1));
    }
    sortRows([&fresh](int a, int b) { return fresh.Codigo_Nemotecnico[a] < fresh.Codigo_Nemotecnico[b]; },
             fresh.Codigo_Nemotecnico, fresh.Regla);
    fresh.state.set(core::kNullDate);
    t = std::move(fresh);
}

void ImplicitIssueCaches::Obtiene_Fecha_Emision_Implicita_Mem(const QString& sNemotecnico,
                                                              const TRegistro_Fechas& Reg_Fechas,
                                                              TDateTime& dFecha_Emision_Implicita,
                                                              QString& sModulo_Err, QString& sString_Err,
                                                              bool& Result) {
    Carga_Emision_Implicita_Mem();
    const auto& t = implicitIssueRules_;
    const int i = findRow(t.Codigo_Nemotecnico, core::Trim(sNemotecnico));
    static const implicit_issue::Rule noRule;
    const implicit_issue::Rule& rule = i >= 0 ? t.Regla[static_cast<size_t>(i)] : noRule;
    implicit_issue::deriveIssueDate(rule, Reg_Fechas, QStringLiteral("Fecha de Compra no valida"),
                                    dFecha_Emision_Implicita, sModulo_Err, sString_Err, Result);
}
