// Market rates, their allowed ranges, instrument curves and the TIR MRA curves of recognition bonds.

#include <tuple>

#include "caches/CacheQueries.h"
#include "caches/DM_FuncionesMemory.h"
#include "caches/RecognitionBondTicker.h"
#include "core/Rounding.h"
#include "core/Strings.h"

using namespace caches;

namespace {

const QString kMultiOrigen = QStringLiteral("MUL-ORIGEN");

bool anyOrigin(const QString& origin) {
    return core::Trim(origin) == kMultiOrigen;
}

void readMarketRates(MarketRateTable& fresh, core::Query& q) {
    q.exec();
    while (q.next()) {
        fresh.Codigo_Nemotecnico.push_back(trimmedText(q, 0));
        fresh.Fecha.push_back(core::DateOf(day(q, 1)));
        fresh.Origen.push_back(trimmedText(q, 2));
        fresh.Valor.push_back(number(q, 3));
        fresh.Tipo.push_back(trimmedText(q, 4));
    }
    // By ticker, the newest date first, then origin.
    sortRows(
        [&fresh](int a, int b) {
            return std::tie(fresh.Codigo_Nemotecnico[a], fresh.Fecha[b], fresh.Origen[a]) <
                   std::tie(fresh.Codigo_Nemotecnico[b], fresh.Fecha[a], fresh.Origen[b]);
        },
        fresh.Codigo_Nemotecnico, fresh.Fecha, fresh.Origen, fresh.Valor, fresh.Tipo);
}

void readCurveBands(CurveBandTable& fresh, core::Query& q) {
    q.exec();
    while (q.next()) {
        fresh.Codigo.push_back(trimmedText(q, 0));
        fresh.Origen.push_back(trimmedText(q, 1));
        fresh.Fecha.push_back(core::DateOf(day(q, 2)));
        fresh.Unidad_Medida.push_back(trimmedText(q, 3));
        fresh.Dias_Desde.push_back(numberOrNone(q, 4));
        fresh.Dias_Hasta.push_back(numberOrNone(q, 5));
        fresh.Valor.push_back(number(q, 6));
        fresh.Tipo.push_back(trimmedText(q, 7));
    }
    sortRows(
        [&fresh](int a, int b) {
            return std::tie(fresh.Codigo[a], fresh.Origen[a], fresh.Fecha[a]) <
                   std::tie(fresh.Codigo[b], fresh.Origen[b], fresh.Fecha[b]);
        },
        fresh.Codigo, fresh.Origen, fresh.Fecha, fresh.Unidad_Medida, fresh.Dias_Desde, fresh.Dias_Hasta,
        fresh.Valor, fresh.Tipo);
}

bool inBand(double from, double to, double term) {
    return from <= term && term <= to;
}

// The curve of a TIR MRA reading: the calculation date when it is its month's last day, else the
// last day of the month before.
TDateTime tirMraCurveDate(TDateTime dFecha_Calculo) {
    const TDateTime day = core::DateOf(dFecha_Calculo);
    return day == core::EndOfMonth(day) ? day : core::StartOfMonth(day) - 1;
}

}  // namespace

// ---- Allowed ranges -------------------------------------------------------------------------------

void TDM_FuncionesMemory::Carga_Rango_tasas_Mem(TDateTime dFecha_Calculo) {
    auto& t = tables_.rangosTasa;
    if (t.state.holds(dFecha_Calculo)) {
        return;
    }
    core::Query q = prepareQuery(
        QStringLiteral("SELECT Instrumento, Nemotecnico, Valor_Inicial, Valor_Final FROM YQ_FIN_RANGO_TASA"
                       " WHERE Fecha_Desde <= :desde AND (Fecha_Hasta >= :hasta OR Fecha_Hasta IS NULL)"
                       " ORDER BY Instrumento, Nemotecnico"));
    q.bindDate(QStringLiteral(":desde"), core::DateOf(dFecha_Calculo));
    q.bindDate(QStringLiteral(":hasta"), core::DateOf(dFecha_Calculo));
    q.exec();
    RateRangeTable fresh;
    while (q.next()) {
        fresh.Instrumento.push_back(trimmedText(q, 0));
        fresh.Nemotecnico.push_back(trimmedText(q, 1));
        fresh.Valor_Inicial.push_back(number(q, 2));
        fresh.Valor_Final.push_back(number(q, 3));
    }
    sortRows(
        [&fresh](int a, int b) {
            return std::tie(fresh.Instrumento[a], fresh.Nemotecnico[a]) <
                   std::tie(fresh.Instrumento[b], fresh.Nemotecnico[b]);
        },
        fresh.Instrumento, fresh.Nemotecnico, fresh.Valor_Inicial, fresh.Valor_Final);
    fresh.state.set(dFecha_Calculo);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::Busca_Rango_Tasa_Mercado_Mem(const QString& Codigo_Instrumento,
                                                       const QString& sNemotecnico, TDateTime dFecha_Calculo,
                                                       double& fLimite_Inferior, double& fLimite_Superior) {
    if (!tables_.rangosTasa.state.loaded()) {
        Carga_Rango_tasas_Mem(dFecha_Calculo);
    }
    const auto& t = tables_.rangosTasa;
    const QString instrumento = core::Trim(Codigo_Instrumento);
    const QString nemotecnico = core::Trim(sNemotecnico);
    const auto rowKey = [&t](int i) { return std::tie(t.Instrumento[i], t.Nemotecnico[i]); };
    const QString blank;
    // Instrument and ticker, the ticker with a blank instrument, the instrument with a blank ticker.
    const std::pair<const QString&, const QString&> passes[] = {
        {instrumento, nemotecnico}, {blank, nemotecnico}, {instrumento, blank}};
    for (const auto& [instrument, ticker] : passes) {
        const int i = findRow(rowCount(t.Instrumento), rowKey, std::tie(instrument, ticker));
        if (i >= 0) {
            fLimite_Inferior = t.Valor_Inicial[i];
            fLimite_Superior = t.Valor_Final[i];
            return;
        }
    }
}

// ---- Market rates ---------------------------------------------------------------------------------

void TDM_FuncionesMemory::Carga_Valores_Tasas_Mercado_Mem(TDateTime dFecha) {
    auto& t = tables_.tasasMercado;
    if (t.state.holds(dFecha)) {
        return;
    }
    core::Query q = prepareQuery(
        QStringLiteral("SELECT Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo FROM YQ_FIN_TASA_MERCAD"
                       " WHERE Fecha = :fecha ORDER BY Codigo_Nemotecnico, Origen"));
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha));
    MarketRateTable fresh;
    readMarketRates(fresh, q);
    fresh.state.set(dFecha);
    t = std::move(fresh);
}

bool TDM_FuncionesMemory::lee_tasa_mercado_Mem(const QString& sNemotecnico, TDateTime dFecha, bool bBuscar,
                                               QString& sOrigen, double& fTasa, QString& sTipo) {
    if (!tables_.tasasMercado.state.loaded()) {
        Carga_Valores_Tasas_Mercado_Mem(dFecha);
    }
    const auto& t = tables_.tasasMercado;
    const QString ticker = core::Trim(sNemotecnico);
    const QString origin = core::Trim(sOrigen);
    const bool any = anyOrigin(origin);
    const TDateTime day = core::DateOf(dFecha);
    const auto [first, last] = rowsOf(t.Codigo_Nemotecnico, ticker);
    for (int i = first; i < last; ++i) {
        const bool onDate = bBuscar ? t.Fecha[i] <= day : t.Fecha[i] == day;
        if (onDate && (any || t.Origen[i] == origin)) {
            fTasa = t.Valor[i];
            sTipo = t.Tipo[i];
            if (any) {
                sOrigen = t.Origen[i];
            }
            return true;
        }
    }
    return false;
}

void TDM_FuncionesMemory::Carga_Last_Tasas_Mercado_Mem(const QString& sProceso, TDateTime dFecha) {
    auto& t = tables_.ultimasTasas;
    if (t.state.holds(dFecha, sProceso)) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT a.Codigo_Nemotecnico, a.Fecha, a.Origen, a.Valor, a.Tipo"
        "  FROM YQ_FIN_TASA_MERCAD a"
        "  JOIN (SELECT Codigo_Nemotecnico, Origen, MAX(Fecha) AS Fecha FROM YQ_FIN_TASA_MERCAD"
        "         WHERE Fecha <= :fecha GROUP BY Codigo_Nemotecnico, Origen) b"
        "    ON b.Codigo_Nemotecnico = a.Codigo_Nemotecnico AND b.Origen = a.Origen AND b.Fecha = a.Fecha"
        " ORDER BY a.Codigo_Nemotecnico, a.Fecha DESC, a.Origen"));
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha));
    MarketRateTable fresh;
    readMarketRates(fresh, q);
    fresh.state.set(dFecha, sProceso);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::Lee_LastTasa_mercado_Mem(const QString& sNemotecnico, QString& sOrigen,
                                                   double& fTasa, QString& sTipo) {
    const auto& t = tables_.ultimasTasas;
    const QString ticker = core::Trim(sNemotecnico);
    const QString origin = core::Trim(sOrigen);
    const bool any = anyOrigin(origin);
    fTasa = 0;
    const auto [first, last] = rowsOf(t.Codigo_Nemotecnico, ticker);
    for (int i = first; i < last; ++i) {
        if (any || t.Origen[i] == origin) {
            fTasa = t.Valor[i];
            sTipo = t.Tipo[i];
            sOrigen = t.Origen[i];
            return;
        }
    }
}

// ---- Instrument curves ----------------------------------------------------------------------------

void TDM_FuncionesMemory::Carga_Valores_Tasas_Instrumento_Mem(TDateTime dFecha) {
    auto& t = tables_.curvasInstrumento;
    if (t.state.holds(dFecha)) {
        return;
    }
    // Per curve its latest date on or before the date, and the bands stored at exactly that date.
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT f.Codigo, f.Origen, f.Fecha, f.Unidad_Medida, v.Dias_desde, v.Dias_hasta, v.Valor, v.Tipo"
        "  FROM YQ_FIN_FECHA_TRAMO f"
        "  JOIN (SELECT Codigo, Origen, MAX(Fecha) AS Fecha FROM YQ_FIN_FECHA_TRAMO"
        "         WHERE Fecha <= :fecha GROUP BY Codigo, Origen) m"
        "    ON m.Codigo = f.Codigo AND m.Origen = f.Origen AND m.Fecha = f.Fecha"
        "  JOIN YQ_FIN_VALOR_TRAMO v ON v.Codigo = f.Codigo AND v.Origen = f.Origen AND v.Fecha = f.Fecha"
        " ORDER BY f.Codigo, f.Origen, v.Dias_desde"));
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha));
    CurveBandTable fresh;
    readCurveBands(fresh, q);
    fresh.state.set(dFecha);
    t = std::move(fresh);
}

double TDM_FuncionesMemory::Leer_Tasa_Instrumento_Mem(const QString& sInstrumento, QString& sOrigen,
                                                      QString& sTipo_TasPre, TDateTime dFechaCalculo,
                                                      TDateTime dFechaVencimiento) {
    if (!tables_.curvasInstrumento.state.loaded()) {
        Carga_Valores_Tasas_Instrumento_Mem(dFechaCalculo);
    }
    const auto& t = tables_.curvasInstrumento;
    const QString instrument = core::Trim(sInstrumento);
    const QString origin = core::Trim(sOrigen);
    const bool any = anyOrigin(origin);
    const auto [begin, end] = rowsOf(t.Codigo, instrument);
    int first = begin;
    while (first < end && !any && t.Origen[first] != origin) {
        ++first;
    }
    if (first == end) {
        return 0;
    }
    const double days = dFechaVencimiento > dFechaCalculo ? dFechaVencimiento - dFechaCalculo : 0;
    const QString& unit = t.Unidad_Medida[first];
    double term = 0;
    if (unit == QLatin1String("DIA")) {
        term = static_cast<double>(core::RoundHalfEven(days));
    } else if (unit == QLatin1String("MES")) {
        // Every whole month of the term, the years' included.
        int years = 0;
        int months = 0;
        core::YearsAndMonthsBetween(dFechaCalculo, dFechaVencimiento, years, months);
        term = years * 12 + months;
    } else if (unit == QLatin1String("ANO")) {
        term = days / 365;
    }
    // Every band of the curve is visited: with overlapping bands the last one wins.
    double rate = 0;
    for (int i = first; i < end && t.Origen[i] == t.Origen[first]; ++i) {
        if (inBand(t.Dias_Desde[i], t.Dias_Hasta[i], term)) {
            rate = t.Valor[i];
            sTipo_TasPre = t.Tipo[i];
        }
    }
    sOrigen = t.Origen[first];
    return rate;
}

// ---- TIR MRA curves ---------------------------------------------------------------------------------

// Every curve of the code up to the one the calculation date reads, so earlier dates answer too.
void TDM_FuncionesMemory::loadTirMra(CurveBandTable& curves, const QString& code, TDateTime dFecha_Calculo) {
    if (curves.state.holds(dFecha_Calculo)) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Codigo, Origen, Fecha, NULL, Dias_desde, Dias_hasta, Valor, Tipo FROM YQ_FIN_VALOR_TRAMO"
        " WHERE Codigo = :codigo AND Fecha <= :fecha ORDER BY Fecha, Origen, Dias_desde"));
    q.bind(QStringLiteral(":codigo"), code);
    q.bindDate(QStringLiteral(":fecha"), tirMraCurveDate(dFecha_Calculo));
    CurveBandTable fresh;
    readCurveBands(fresh, q);
    sortRows([&fresh](int a, int b) { return fresh.Fecha[a] < fresh.Fecha[b]; }, fresh.Fecha, fresh.Codigo,
             fresh.Origen, fresh.Unidad_Medida, fresh.Dias_Desde, fresh.Dias_Hasta, fresh.Valor, fresh.Tipo);
    fresh.state.set(dFecha_Calculo);
    curves = std::move(fresh);
}

void TDM_FuncionesMemory::Carga_Valores_Tirmra_Mem(TDateTime dFecha_Calculo) {
    loadTirMra(tables_.curvasTirMra, QStringLiteral("TIRMRA"), dFecha_Calculo);
}

void TDM_FuncionesMemory::Carga_Valores_Tirmra_2_Mem(TDateTime dFecha_Calculo) {
    loadTirMra(tables_.curvasTirMra2, QStringLiteral("TIRMRA2"), dFecha_Calculo);
}

double TDM_FuncionesMemory::leerTirMra(CurveBandTable& curves, const QString& code,
                                       const QString& sNemotecnico, TDateTime dFecha_Calculo,
                                       QString& sOrigen, QString& sTipo_TasPre) {
    if (!curves.state.loaded()) {
        loadTirMra(curves, code, dFecha_Calculo);
    }
    const RecognitionBondTicker bond = decodeRecognitionBondTicker(core::Trim(sNemotecnico));
    if (!bond.Result) {
        return 0;
    }
    const TDateTime calculation = core::DateOf(dFecha_Calculo);
    const double days = bond.dFecha_Vencimiento > calculation ? bond.dFecha_Vencimiento - calculation : 0;
    // Before 1998 the bands are years, with two decimals.
    const double key =
        calculation >= core::EncodeDate(1998, 1, 1) ? days : core::RoundHalfAway(days / 365.25, 2);
    const TDateTime curveDate = tirMraCurveDate(calculation);
    const QString origin = core::Trim(sOrigen);
    const bool any = anyOrigin(origin);
    const auto [first, last] = rowsOf(curves.Fecha, curveDate);
    for (int i = first; i < last; ++i) {
        if ((any || curves.Origen[i] == origin) && inBand(curves.Dias_Desde[i], curves.Dias_Hasta[i], key)) {
            sTipo_TasPre = curves.Tipo[i];
            sOrigen = curves.Origen[i];
            return curves.Valor[i];
        }
    }
    return 0;
}

double TDM_FuncionesMemory::Leer_Tir_Mra_Mem(const QString& sNemotecnico, TDateTime dFecha_Calculo,
                                             QString& sOrigen, QString& sTipo_TasPre) {
    return leerTirMra(tables_.curvasTirMra, QStringLiteral("TIRMRA"), sNemotecnico, dFecha_Calculo, sOrigen,
                      sTipo_TasPre);
}

double TDM_FuncionesMemory::Leer_Tir_Mra_2_Mem(const QString& sNemotecnico, TDateTime dFecha_Calculo,
                                               QString& sOrigen, QString& sTipo_TasPre) {
    return leerTirMra(tables_.curvasTirMra2, QStringLiteral("TIRMRA2"), sNemotecnico, dFecha_Calculo, sOrigen,
                      sTipo_TasPre);
}
