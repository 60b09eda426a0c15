// The currency master, rounding rules, countries of units, fixed rates and exchange values.

#include <tuple>

#include "caches/CacheQueries.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"

using namespace caches;

namespace {

const QString kMoneda = QStringLiteral("M");
const QString kDiaria = QStringLiteral("D");

void readExchangeValues(ExchangeValueTable& fresh, core::Query& q) {
    q.exec();
    while (q.next()) {
        fresh.Cod_Moneda.push_back(trimmedText(q, 0));
        fresh.Tipo_De_Paridad.push_back(trimmedText(q, 1));
        fresh.Moneda_Paridad.push_back(trimmedText(q, 2));
        fresh.Fecha_Paridad.push_back(core::DateOf(day(q, 3)));
        fresh.Valor_Moneda.push_back(numberOrNone(q, 4));
    }
    sortRows(
        [&fresh](int a, int b) {
            return std::tie(fresh.Cod_Moneda[a], fresh.Tipo_De_Paridad[a], fresh.Moneda_Paridad[a],
                            fresh.Fecha_Paridad[a]) < std::tie(fresh.Cod_Moneda[b], fresh.Tipo_De_Paridad[b],
                                                               fresh.Moneda_Paridad[b],
                                                               fresh.Fecha_Paridad[b]);
        },
        fresh.Cod_Moneda, fresh.Tipo_De_Paridad, fresh.Moneda_Paridad, fresh.Fecha_Paridad,
        fresh.Valor_Moneda);
}

const QString kValuesOfOneUnit = QStringLiteral(
    "SELECT Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda"
    "  FROM YQ_SYS_VAL_CAMBIO"
    " WHERE Cod_Moneda = :moneda AND Tipo_De_Paridad = 'BC' AND Fecha_Paridad <= :hasta"
    " ORDER BY Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad");

// The value of (unit, parity type, parity currency) at a day, or of the first parity currency
// with a row at that day when the parity currency does not count.
bool findValue(const ExchangeValueTable& t, const QString& unit, const QString& parityType,
               const QString& parityCurrency, bool byParityCurrency, TDateTime day, double& value) {
    const int n = rowCount(t.Cod_Moneda);
    if (byParityCurrency) {
        const auto rowKey = [&t](int i) {
            return std::tie(t.Cod_Moneda[i], t.Tipo_De_Paridad[i], t.Moneda_Paridad[i], t.Fecha_Paridad[i]);
        };
        const int i = findRow(n, rowKey, std::tie(unit, parityType, parityCurrency, day));
        if (i >= 0) {
            value = t.Valor_Moneda[i];
        }
        return i >= 0;
    }
    const auto rowKey = [&t](int i) { return std::tie(t.Cod_Moneda[i], t.Tipo_De_Paridad[i]); };
    const auto [first, last] = rowsOf(n, rowKey, std::tie(unit, parityType));
    for (int i = first; i < last; ++i) {
        if (t.Fecha_Paridad[i] == day) {
            value = t.Valor_Moneda[i];
            return true;
        }
    }
    return false;
}

}  // namespace

// ---- Currency master ------------------------------------------------------------------------------

void TDM_FuncionesMemory::Carga_Valores_Monedas_Periodo_Mem() {
    if (tables_.monedasPeriodo.loaded()) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT m.Cod_Moneda, m.Unidad_Conversion, m.Tipo_Moneda, m.TIPO_UNI_VARIACION, m.UNIDAD_MEDIDA_MON,"
        "       p.Tipo_Variacion, m.Descripcion_Moneda"
        "  FROM YQ_SYS_MONEDAS m"
        "  LEFT JOIN YQ_SYS_PERIODO p ON p.TIPO_UNIDAD = m.TIPO_UNI_VARIACION AND p.UNIDAD = "
        "m.UNIDAD_MEDIDA_MON"
        " ORDER BY m.Cod_Moneda"));
    q.exec();
    TReg_Monedas_Periodo fresh;
    while (q.next()) {
        fresh.Cod_Moneda.push_back(trimmedText(q, 0));
        fresh.Unidad_Conversion.push_back(trimmedText(q, 1));
        fresh.Tipo_Moneda.push_back(trimmedText(q, 2));
        fresh.Tipo_Unidad.push_back(trimmedText(q, 3));
        fresh.Unidad.push_back(trimmedText(q, 4));
        fresh.Tipo_Variacion.push_back(trimmedText(q, 5));
        fresh.Descripcion_Moneda.push_back(text(q, 6));
    }
    sortRows([&fresh](int a, int b) { return fresh.Cod_Moneda[a] < fresh.Cod_Moneda[b]; }, fresh.Cod_Moneda,
             fresh.Unidad_Conversion, fresh.Tipo_Moneda, fresh.Tipo_Unidad, fresh.Unidad,
             fresh.Tipo_Variacion, fresh.Descripcion_Moneda);
    cacheRecords().Reg_Monedas_Periodo = std::move(fresh);
    tables_.monedasPeriodo.set(core::kNullDate);
}

bool TDM_FuncionesMemory::Busca_Valores_Monedas_Periodo_Mem(const QString& sCod_Moneda,
                                                            QString& sUnidad_Conversion,
                                                            QString& sTipo_Moneda, QString& sTipo_Unidad,
                                                            QString& sUnidad, QString& sTipo_Variacion) {
    Carga_Valores_Monedas_Periodo_Mem();
    const TReg_Monedas_Periodo& m = cacheRecords().Reg_Monedas_Periodo;
    const int i = findRow(m.Cod_Moneda, core::Trim(sCod_Moneda));
    if (i < 0) {
        return false;
    }
    sUnidad_Conversion = m.Unidad_Conversion[i];
    sTipo_Moneda = m.Tipo_Moneda[i];
    sTipo_Unidad = m.Tipo_Unidad[i];
    sUnidad = m.Unidad[i];
    sTipo_Variacion = m.Tipo_Variacion[i];
    return true;
}

void TDM_FuncionesMemory::Datos_Moneda_Mem(const QString& sCod_Moneda, QString& sTipo_Moneda,
                                           QString& sDescripcion_Moneda, QString& sUnidad_Conversion) {
    Carga_Valores_Monedas_Periodo_Mem();
    const TReg_Monedas_Periodo& m = cacheRecords().Reg_Monedas_Periodo;
    const int i = findRow(m.Cod_Moneda, core::Trim(sCod_Moneda));
    if (i < 0) {
        return;
    }
    sTipo_Moneda = m.Tipo_Moneda[i];
    sDescripcion_Moneda = m.Descripcion_Moneda[i];
    sUnidad_Conversion = m.Unidad_Conversion[i];
}

// ---- Rounding rules ------------------------------------------------------------------------------

void TDM_FuncionesMemory::Carga_Valores_Redondeo_Monedas_Mem(TDateTime dFecha) {
    auto& t = tables_.redondeos;
    if (t.state.holds(dFecha)) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT a.Cod_Moneda, a.Tipo_Ajuste_Mon, a.Decimal_Ajuste"
        "  FROM YQ_SYS_MON_REDON a"
        "  JOIN (SELECT Cod_Moneda, MAX(Fecha_Desde_Ajuste) AS Fecha_Desde_Ajuste"
        "          FROM YQ_SYS_MON_REDON WHERE Fecha_Desde_Ajuste <= :fecha GROUP BY Cod_Moneda) b"
        "    ON b.Cod_Moneda = a.Cod_Moneda AND b.Fecha_Desde_Ajuste = a.Fecha_Desde_Ajuste"
        " ORDER BY a.Cod_Moneda"));
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha));
    q.exec();
    RoundingRuleTable fresh;
    while (q.next()) {
        fresh.Cod_Moneda.push_back(trimmedText(q, 0));
        fresh.Tipo_Ajuste_Mon.push_back(trimmedText(q, 1));
        fresh.Decimal_Ajuste.push_back(q.asInt(2));
    }
    sortRows([&fresh](int a, int b) { return fresh.Cod_Moneda[a] < fresh.Cod_Moneda[b]; }, fresh.Cod_Moneda,
             fresh.Tipo_Ajuste_Mon, fresh.Decimal_Ajuste);
    fresh.state.set(dFecha);
    t = std::move(fresh);
}

namespace {

bool inValuationRun() {
    return DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI");
}

}  // namespace

const RoundingRuleTable& TDM_FuncionesMemory::roundingRulesFor(TDateTime dFecha) {
    const LoadState& state = tables_.redondeos.state;
    if (!state.loaded() || (!state.holds(dFecha) && !inValuationRun())) {
        Carga_Valores_Redondeo_Monedas_Mem(dFecha);
    }
    return tables_.redondeos;
}

std::optional<TDM_FuncionesMemory::RoundingRule> TDM_FuncionesMemory::roundingRuleOf(
    const QString& sCod_Moneda, TDateTime dFecha) {
    const auto& t = roundingRulesFor(dFecha);
    const int i = findRow(t.Cod_Moneda, core::Trim(sCod_Moneda));
    if (i < 0) {
        return std::nullopt;
    }
    return RoundingRule{t.Tipo_Ajuste_Mon[i], t.Decimal_Ajuste[i]};
}

double TDM_FuncionesMemory::Redondeo_moneda_Mem(const QString& sCod_Moneda, TDateTime dFecha, double fValor) {
    // A rule row with an empty type truncates.
    const std::optional<RoundingRule> rule = roundingRuleOf(sCod_Moneda, dFecha);
    return rule ? core::RoundByAdjustment(rule->type, rule->decimals, fValor) : fValor;
}

void TDM_FuncionesMemory::Leer_MonRedon_Mem(const QString& sCod_Moneda, TDateTime dFecha,
                                            QString& sTipo_Ajuste, int& iDecimales) {
    const std::optional<RoundingRule> rule = roundingRuleOf(sCod_Moneda, dFecha);
    if (!rule) {
        iDecimales = 0;
        return;
    }
    sTipo_Ajuste = rule->type;
    iDecimales = rule->decimals;
}

std::optional<double> TDM_FuncionesMemory::roundingWhileLoaded(const QString& sCod_Moneda, double fValor,
                                                               TDateTime dFecha) {
    const LoadState& state = tables_.redondeos.state;
    // Outside a valuation run a cache another date loaded is no answer: its rules may have changed.
    if (!state.loaded() || (!state.holds(dFecha) && !inValuationRun())) {
        return std::nullopt;
    }
    return Redondeo_moneda_Mem(sCod_Moneda, dFecha, fValor);
}

// ---- Countries of units ---------------------------------------------------------------------------

void TDM_FuncionesMemory::Carga_Monedas_Pais_Mem() {
    auto& t = tables_.monedasPais;
    if (t.state.loaded()) {
        return;
    }
    core::Query q = prepareQuery(
        QStringLiteral("SELECT Cod_Moneda, nacion_moneda FROM YQ_SYS_MONEDAS ORDER BY Cod_Moneda"));
    q.exec();
    CurrencyCountryTable fresh;
    while (q.next()) {
        fresh.Cod_Moneda.push_back(trimmedText(q, 0));
        fresh.Nacion_Moneda.push_back(trimmedText(q, 1));
    }
    sortRows([&fresh](int a, int b) { return fresh.Cod_Moneda[a] < fresh.Cod_Moneda[b]; }, fresh.Cod_Moneda,
             fresh.Nacion_Moneda);
    fresh.state.set(core::kNullDate);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::Pais_MonInd_Mem(const QString& sCodigo, QString& sPais, QString& sTitulo,
                                          QString& sMensaje, bool& bEncontro) {
    Carga_Monedas_Pais_Mem();
    const auto& t = tables_.monedasPais;
    const int i = findRow(t.Cod_Moneda, core::Trim(sCodigo));
    bEncontro = i >= 0 && !t.Nacion_Moneda[i].isEmpty();
    if (bEncontro) {
        sPais = t.Nacion_Moneda[i];
        return;
    }
    sTitulo = QStringLiteral("Busca país Moneda / Tasa / Indice");
    sMensaje = QStringLiteral("Error en definición de país para: ") + sCodigo;
}

// ---- Fixed rates ----------------------------------------------------------------------------------

void TDM_FuncionesMemory::Buscar_Tipo_Cambio_Fijo_Mem(const QString& sMon_Origen, const QString& sMon_Paridad,
                                                      const QString& /*sTipo_Paridad*/, TDateTime dFecha,
                                                      double& fTipo_Cambio, bool& bEncontro) {
    const TReg_Tipo_Cambio_Fijo& f = cacheRecords().Reg_Tipo_Cambio_Fijo;
    const TDateTime day = core::DateOf(dFecha);
    bEncontro = false;
    for (int i = 0; i < rowCount(f.Mon_Origen); ++i) {
        if (f.Mon_Origen[i] == sMon_Origen && f.Mon_Paridad[i] == sMon_Paridad &&
            core::DateOf(f.Fecha[i]) == day) {
            fTipo_Cambio = f.Tipo_Cambio[i];
            bEncontro = true;
            return;
        }
    }
}

// ---- Exchange values ------------------------------------------------------------------------------

void TDM_FuncionesMemory::Carga_Valores_de_Cambio_Mem(const QString& sMoneda, TDateTime dFecha_Desde,
                                                      TDateTime dFecha_Hasta) {
    auto& t = tables_.valoresCambio;
    const QString moneda = core::Trim(sMoneda);
    const QString loadKey = moneda + QLatin1Char('|') + core::ToIsoText(core::DateOf(dFecha_Desde));
    if (t.state.holds(dFecha_Hasta, loadKey)) {
        return;
    }
    core::Query q = prepareQuery(
        QStringLiteral(
            "SELECT v.Cod_Moneda, v.Tipo_De_Paridad, v.Moneda_Paridad, v.Fecha_Paridad, v.Valor_Moneda"
            "  FROM YQ_SYS_VAL_CAMBIO v"
            "  JOIN YQ_SYS_MONEDAS m ON m.Cod_Moneda = v.Cod_Moneda"
            "  JOIN YQ_SYS_PERIODO p ON p.TIPO_UNIDAD = m.TIPO_UNI_VARIACION"
            "                       AND p.UNIDAD = m.UNIDAD_MEDIDA_MON"
            " WHERE p.Tipo_Variacion = 'D' AND v.Cod_Moneda <> 'IPC' AND v.Cod_Moneda <> 'UF'"
            "   AND v.Fecha_Paridad >= :desde AND v.Fecha_Paridad <= :hasta") +
        (moneda.isEmpty() ? QString() : QStringLiteral(" AND v.Cod_Moneda = :moneda")) +
        QStringLiteral(" ORDER BY v.Cod_Moneda, v.Tipo_De_Paridad, v.Moneda_Paridad, v.Fecha_Paridad"));
    q.bindDate(QStringLiteral(":desde"), core::DateOf(dFecha_Desde));
    q.bindDate(QStringLiteral(":hasta"), core::DateOf(dFecha_Hasta));
    if (!moneda.isEmpty()) {
        q.bind(QStringLiteral(":moneda"), moneda);
    }
    ExchangeValueTable fresh;
    readExchangeValues(fresh, q);
    fresh.state.set(dFecha_Hasta, loadKey);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::Carga_UF_Mem(TDateTime dFecha) {
    auto& t = tables_.valoresUf;
    if (t.state.holds(dFecha)) {
        return;
    }
    core::Query q = prepareQuery(kValuesOfOneUnit);
    q.bind(QStringLiteral(":moneda"), QStringLiteral("UF"));
    q.bindDate(QStringLiteral(":hasta"), core::DateOf(dFecha));
    ExchangeValueTable fresh;
    readExchangeValues(fresh, q);
    fresh.state.set(dFecha);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::forgetExchangeValues() {
    tables_.valoresCambio = {};
    tables_.valoresUf = {};
    tables_.valoresIpc = {};
    tables_.valoresTramo = {};
    cacheRecords().Reg_Monedas = {};
}

// Up to the end of the month after the date: the index of a month is published in the next one.
void TDM_FuncionesMemory::Carga_IpcBR_Mem(TDateTime dFecha) {
    auto& t = tables_.valoresIpc;
    if (t.state.holds(dFecha)) {
        return;
    }
    core::Query q = prepareQuery(kValuesOfOneUnit);
    q.bind(QStringLiteral(":moneda"), QStringLiteral("IPC"));
    q.bindDate(QStringLiteral(":hasta"), core::EndOfMonth(core::IncMonth(core::StartOfMonth(dFecha), 1)));
    ExchangeValueTable fresh;
    readExchangeValues(fresh, q);
    fresh.state.set(dFecha);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::Busca_Ipc_Mem(double& fValor, bool& bEncontro, TDateTime dFecha) {
    if (!tables_.valoresIpc.state.loaded()) {
        Carga_IpcBR_Mem(dFecha);
    }
    double value = 0;
    bEncontro = findValue(tables_.valoresIpc, QStringLiteral("IPC"), QStringLiteral("BC"), QString(), false,
                          core::DateOf(dFecha), value) &&
                !isNoNumber(value);
    if (bEncontro) {
        fValor = value;
    }
}

int TDM_FuncionesMemory::currencyRow(const QString& sCod_Moneda) {
    Carga_Valores_Monedas_Periodo_Mem();
    return findRow(cacheRecords().Reg_Monedas_Periodo.Cod_Moneda, core::Trim(sCod_Moneda));
}

// The reference day of the unit's value: the day itself for daily units, else the period's.
bool TDM_FuncionesMemory::referenceDay(int row, TDateTime dFecha, TDateTime& dReferencia) {
    const TReg_Monedas_Periodo& m = cacheRecords().Reg_Monedas_Periodo;
    if (row >= 0 && m.Tipo_Variacion[row] == kDiaria) {
        dReferencia = core::DateOf(dFecha);
        return true;
    }
    // A unit missing from the master has no period: the period rule finds none for it either.
    const QString none;
    if (!periodReference_ ||
        !periodReference_(row >= 0 ? m.Tipo_Unidad[row] : none, row >= 0 ? m.Unidad[row] : none,
                          row >= 0 ? m.Tipo_Variacion[row] : none, dFecha, dReferencia)) {
        return false;
    }
    dReferencia = core::DateOf(dReferencia);
    return true;
}

bool TDM_FuncionesMemory::valueFromCaches(const QString& sCod_Moneda, const QString& sMoneda_Paridad,
                                          const QString& sTipo_Paridad, bool bPorMoneda,
                                          TDateTime dReferencia, double& fValor) {
    ExchangeValueTable* table = &tables_.valoresCambio;
    if (sCod_Moneda == QLatin1String("UF")) {
        table = &tables_.valoresUf;
        if (!table->state.loaded()) {
            Carga_UF_Mem(dReferencia);
        }
    } else if (sCod_Moneda == QLatin1String("IPC")) {
        table = &tables_.valoresIpc;
        if (!table->state.loaded()) {
            Carga_IpcBR_Mem(dReferencia);
        }
    } else if (!table->state.loaded()) {
        Carga_Valores_de_Cambio_Mem(QString(), dReferencia, dReferencia);
    }
    return findValue(*table, sCod_Moneda, sTipo_Paridad, sMoneda_Paridad, bPorMoneda, dReferencia, fValor);
}

// The steps of the value routine of the currency layer, over the caches: a fixed rate, the unit
// against itself, the value at the period's reference day, and for currencies the reversed pair.
bool TDM_FuncionesMemory::readExchangeValue(const QString& unit, const QString& parity,
                                            const QString& parityType, TDateTime date, double& value,
                                            bool reversed) {
    bool fixed = false;
    Buscar_Tipo_Cambio_Fijo_Mem(unit, parity, parityType, date, value, fixed);
    if (fixed) {
        return true;
    }
    const int row = currencyRow(unit);
    const bool currency = row >= 0 && cacheRecords().Reg_Monedas_Periodo.Tipo_Moneda[row] == kMoneda;
    if (currency && unit == parity) {
        value = 1;
        return true;
    }
    TDateTime day = 0;
    if (!referenceDay(row, date, day)) {
        return false;
    }
    double stored = 0;
    if (!currency) {
        if (!valueFromCaches(unit, parity, parityType, false, day, stored) || isNoNumber(stored)) {
            return false;
        }
        value = stored;
        return true;
    }
    if (valueFromCaches(unit, parity, parityType, true, day, stored) && !isNoNumber(stored) && stored != 0) {
        value = stored;
        return true;
    }
    double inverse = 0;
    if (!reversed && readExchangeValue(parity, unit, parityType, date, inverse, true) && inverse != 0) {
        value = 1 / inverse;
        return true;
    }
    return false;
}

bool TDM_FuncionesMemory::leer_valor_cambio2_Mem(const QString& sCod_Moneda, const QString& sMoneda_Paridad,
                                                 const QString& sTipo_Paridad, TDateTime dFecha,
                                                 double& fValor) {
    double value = 0;
    if (!readExchangeValue(core::Trim(sCod_Moneda), core::Trim(sMoneda_Paridad), core::Trim(sTipo_Paridad),
                           dFecha, value, false)) {
        return false;
    }
    fValor = value;
    return true;
}

// ---- Exchange values by term ---------------------------------------------------------------------

void TDM_FuncionesMemory::Carga_Valores_de_Cambio_Tramo_Mem(TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                                                            const QString& sMoneda) {
    auto& t = tables_.valoresTramo;
    const QString moneda = core::Trim(sMoneda);
    const QString loadKey = moneda + QLatin1Char('|') + core::ToIsoText(core::DateOf(dFecha_Desde));
    if (t.state.holds(dFecha_Hasta, loadKey)) {
        return;
    }
    core::Query q = prepareQuery(
        QStringLiteral(
            "SELECT a.Cod_Moneda, a.Tipo_Paridad, a.Moneda_Paridad, a.Origen, a.Fecha, a.Dias_Desde,"
            "       a.Dias_Hasta, a.Valor"
            "  FROM YQ_SYS_VAL_TRAMO a"
            "  JOIN YQ_SYS_MONEDAS b ON b.COD_MONEDA = a.Cod_Moneda"
            "  JOIN YQ_SYS_PERIODO c ON c.TIPO_UNIDAD = b.TIPO_UNI_VARIACION"
            "                       AND c.UNIDAD = b.UNIDAD_MEDIDA_MON"
            " WHERE c.Tipo_Variacion = 'D' AND a.Fecha >= :desde AND a.Fecha <= :hasta") +
        (moneda.isEmpty() ? QString() : QStringLiteral(" AND a.Cod_Moneda = :moneda")) +
        QStringLiteral(
            " ORDER BY a.Cod_Moneda, a.Tipo_Paridad, a.Moneda_Paridad, a.Origen, a.Fecha, a.Dias_Desde"));
    q.bindDate(QStringLiteral(":desde"), core::DateOf(dFecha_Desde));
    q.bindDate(QStringLiteral(":hasta"), core::DateOf(dFecha_Hasta));
    if (!moneda.isEmpty()) {
        q.bind(QStringLiteral(":moneda"), moneda);
    }
    q.exec();
    TermExchangeValueTable fresh;
    while (q.next()) {
        fresh.Cod_Moneda.push_back(trimmedText(q, 0));
        fresh.Tipo_Paridad.push_back(trimmedText(q, 1));
        fresh.Moneda_Paridad.push_back(trimmedText(q, 2));
        fresh.Origen.push_back(trimmedText(q, 3));
        fresh.Fecha.push_back(core::DateOf(day(q, 4)));
        fresh.Dias_Desde.push_back(number(q, 5));
        fresh.Dias_Hasta.push_back(numberOrNone(q, 6));
        fresh.Valor.push_back(number(q, 7));
    }
    sortRows(
        [&fresh](int a, int b) {
            return std::tie(fresh.Cod_Moneda[a], fresh.Tipo_Paridad[a], fresh.Moneda_Paridad[a],
                            fresh.Origen[a], fresh.Fecha[a], fresh.Dias_Desde[a]) <
                   std::tie(fresh.Cod_Moneda[b], fresh.Tipo_Paridad[b], fresh.Moneda_Paridad[b],
                            fresh.Origen[b], fresh.Fecha[b], fresh.Dias_Desde[b]);
        },
        fresh.Cod_Moneda, fresh.Tipo_Paridad, fresh.Moneda_Paridad, fresh.Origen, fresh.Fecha,
        fresh.Dias_Desde, fresh.Dias_Hasta, fresh.Valor);
    fresh.state.set(dFecha_Hasta, loadKey);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::leer_valor_cambio_tramo_Mem(const QString& sMoneda_Origen,
                                                      const QString& sMoneda_Paridad, const QString& sOrigen,
                                                      const QString& sTipo_Paridad, TDateTime dFecha,
                                                      double fDias, double& fValor, bool& bEncontro) {
    bEncontro = false;
    const QString unit = core::Trim(sMoneda_Origen);
    const QString parity = core::Trim(sMoneda_Paridad);
    const QString origin = core::Trim(sOrigen);
    const QString parityType = core::Trim(sTipo_Paridad);
    const int row = currencyRow(unit);
    TDateTime day = 0;
    if (!referenceDay(row, dFecha, day)) {
        DM_Comun().MensajeBox(QStringLiteral("Valor Paridad"),
                              QStringLiteral("(Mem) Error en definición de período para: '%1'").arg(unit));
        return;
    }
    auto& t = tables_.valoresTramo;
    // The curves of the day asked: the curves of another day answer nothing, in a run or out of one.
    if (!t.state.holds(day, QLatin1Char('|') + core::ToIsoText(day))) {
        Carga_Valores_de_Cambio_Tramo_Mem(day, day, QString());
    }
    // The curve's bands in order of their start: among the rows of the unit and parity type, those
    // of the parity currency (for currencies), the origin and the day.
    const bool byParity = row >= 0 && cacheRecords().Reg_Monedas_Periodo.Tipo_Moneda[row] == kMoneda;
    const auto inCurve = [&](int i) {
        return (!byParity || t.Moneda_Paridad[i] == parity) && t.Origen[i] == origin && t.Fecha[i] == day;
    };
    const auto rowKey = [&t](int i) { return std::tie(t.Cod_Moneda[i], t.Tipo_Paridad[i]); };
    const auto [first, last] = rowsOf(rowCount(t.Cod_Moneda), rowKey, std::tie(unit, parityType));
    int lower = -1;
    int upper = -1;
    for (int i = first; i < last; ++i) {
        if (!inCurve(i)) {
            continue;
        }
        if (t.Dias_Desde[i] <= fDias && (isNoNumber(t.Dias_Hasta[i]) || fDias <= t.Dias_Hasta[i])) {
            fValor = t.Valor[i];
            bEncontro = true;
            return;
        }
        if (t.Dias_Desde[i] <= fDias) {
            lower = i;
        } else if (upper < 0) {
            upper = i;
        }
    }
    // Between bands only when forwards interpolate; straight line between the two band starts.
    if (lower < 0 || upper < 0 || t.Dias_Desde[lower] == t.Dias_Desde[upper] ||
        !transaccion_implica_Mem(QStringLiteral("FORWARD"), QStringLiteral("INTERPOLAC"))) {
        return;
    }
    fValor = t.Valor[lower] + (fDias - t.Dias_Desde[lower]) * (t.Valor[upper] - t.Valor[lower]) /
                                  (t.Dias_Desde[upper] - t.Dias_Desde[lower]);
    bEncontro = true;
}
